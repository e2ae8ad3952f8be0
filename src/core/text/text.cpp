#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace quillon {

namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

char32_t lowerLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;     // Latin-1, not the multiplication sign
    if (c == 0x130) return U'i';                                  // I with dot above
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0 ? c + 1 : c;  // pairs, capital first
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1 ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0 ? c + 1 : c;
    if (c == 0x178) return 0xFF;  // Y with diaeresis
    if (c >= 0x179 && c <= 0x17E) return c % 2 == 1 ? c + 1 : c;
    if (c == 0x386) return 0x3AC;  // Greek, with and without tonos
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;  // Cyrillic
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    return c;
}

// The length of the UTF-8 sequence starting at `at` and its code point, or 0 when the bytes
// there are not a well-formed sequence.
std::size_t decode(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The characters of bytes 0x80 to 0x9F in Windows-1252; the five unassigned bytes keep their value.
constexpr std::array<char16_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (!isContinuation(text[at]) && seen++ == count) break;
    }
    return text.substr(0, at);
}

std::string_view lastCharacters(std::string_view text, std::size_t count) {
    std::size_t at = text.size();
    for (std::size_t seen = 0; at > 0 && seen < count;) {
        --at;
        if (!isContinuation(text[at])) ++seen;
    }
    return text.substr(at);
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string lowerCase(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = decode(text, at, code);
        if (length == 0) {
            lower += text[at++];
            continue;
        }
        const char32_t lowered = lowerLetter(code);
        if (lowered == code) lower.append(text.substr(at, length));
        else appendUtf8(lower, lowered);
        at += length;
    }
    return lower;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lowerAscii(c);
    return lower;
}

bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80u; });
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        // Runs of ASCII are the common case.
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = decode(bytes, at, code);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) text += byte;
        else if (value < 0xA0) appendUtf8(text, Windows1252High[value - 0x80]);
        else appendUtf8(text, value);
    }
    return text;
}

std::string textFromFileBytes(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

namespace {

// Line breaks are looked for a block at a time, in loops that compilers turn into vector
// instructions: whether a block holds one, and how much a block grows by with CR LF. Texts with
// any kind of line break, and texts of long lines, thus cost about the same per byte.
constexpr std::size_t BlockSize = 128;

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// Whether the BlockSize bytes from `at` hold a CR or an LF.
bool blockHasLineBreak(const char* at) {
    unsigned char found = 0;
    for (std::size_t i = 0; i < BlockSize; ++i) found |= static_cast<unsigned char>((at[i] == '\r') | (at[i] == '\n'));
    return found != 0;
}

// How much the BlockSize bytes from `at` grow by with CR LF line breaks: one for each CR or LF,
// less two for each CR followed by an LF. The byte after the block is read too, so a pair that
// spans two blocks counts -1 in the first and +1 in the second.
int blockGrowth(const char* at) {
    static_assert(BlockSize < 256, "the counts are bytes");
    unsigned char breaks = 0;
    unsigned char pairs = 0;
    for (std::size_t i = 0; i < BlockSize; ++i) {
        const bool cr = at[i] == '\r';
        breaks += cr | (at[i] == '\n');
        pairs += cr & (at[i + 1] == '\n');
    }
    return breaks - 2 * pairs;
}

using Word = std::uint64_t;
constexpr Word EachByte = 0x0101010101010101u;
constexpr Word TopBits = 0x8080808080808080u;

// The top bit of the first byte (in memory) of a word read from little-endian memory whose value
// is below 14, as CR and LF are (and a tab, which is then looked at and passed over). Bytes after
// it may be marked too, by the borrow, but never one before it.
Word firstLowByte(Word word) { return (word - EachByte * 14) & ~word & TopBits; }

// Writes the text in [from, end) with CR LF line breaks to `out`, which has room for what is
// written (the text and its crlfGrowth); returns where the writing ended. Bytes are copied 16 at a
// time up to the next one below 14, then that one is dealt with on its own; a 16-byte copy never
// passes the end, as the 16 bytes it reads are written out at least once each. A CR on the last
// byte counts as bare.
char* copyWithCrlf(const char* from, const char* end, char* out) {
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (end - from >= 16) {
                Word first, second;
                std::memcpy(&first, from, 8);
                std::memcpy(&second, from + 8, 8);
                std::memcpy(out, &first, 8);
                std::memcpy(out + 8, &second, 8);
                const Word low = firstLowByte(first);
                const Word later = firstLowByte(second);
                if (low != 0 || later != 0) {
                    const auto copied = low != 0 ? std::countr_zero(low) / 8 : 8 + std::countr_zero(later) / 8;
                    from += copied;
                    out += copied;
                    break;
                }
                from += 16;
                out += 16;
            }
        }
        // At a byte below 14, or in the last 16 bytes (on other machines, anywhere).
        if (from == end) return out;
        const char c = *from++;
        if (!isLineBreak(c)) {
            *out++ = c;
            continue;
        }
        if (c == '\r' && from != end && *from == '\n') ++from;
        *out++ = '\r';
        *out++ = '\n';
    }
}

// How many bytes the text grows by with CR LF line breaks: one for each bare CR or LF.
std::size_t crlfGrowth(std::string_view text) {
    const char* const data = text.data();
    std::ptrdiff_t growth = 0;
    std::size_t at = 0;
    for (; text.size() - at > BlockSize; at += BlockSize) growth += blockGrowth(data + at);  // the byte after is there
    for (; at < text.size(); ++at) {
        const bool cr = data[at] == '\r';
        growth += cr + (data[at] == '\n') - 2 * (cr && at + 1 < text.size() && data[at + 1] == '\n');
    }
    return static_cast<std::size_t>(growth);
}

// Rewrites the text in [data, data + size) with CR LF line breaks into [data, data + size + growth),
// `growth` being its crlfGrowth. The text is taken in chunks from its end, where it moves
// furthest: each is written out with CR LF into a small buffer, then copied to its place, which
// lies at or after where it was and before the chunks already moved. The text before its last
// bare line break stays where it is.
void growWithCrlfInPlace(char* data, std::size_t size, std::size_t growth) {
    constexpr std::size_t ChunkSize = 256 * 1024;  // with its buffer, well within a core's own cache
    std::unique_ptr<char[]> buffer;
    std::size_t end = size;
    // `growth` is that of the text before `end` throughout.
    while (growth > 0) {
        if (!buffer) buffer.reset(new char[2 * std::min(size, ChunkSize) + 16]);
        std::size_t start = end > ChunkSize ? end - ChunkSize : 0;
        if (start > 0 && data[start - 1] == '\r' && data[start] == '\n') --start;  // a pair stays whole
        const auto written =
            static_cast<std::size_t>(copyWithCrlf(data + start, data + end, buffer.get()) - buffer.get());
        const std::size_t chunkGrowth = written - (end - start);
        growth -= chunkGrowth;
        std::memcpy(data + start + growth, buffer.get(), written);
        end = start;
    }
}

// The text with CR LF line breaks, written in one pass into a text of its exact size.
std::string withCrlfLineBreaks(std::string_view text, std::size_t growth) {
    std::string out(text.size() + growth, '\0');
    copyWithCrlf(text.data(), text.data() + text.size(), out.data());
    return out;
}

}  // namespace

std::size_t findLineBreak(std::string_view text) {
    const char* const data = text.data();
    std::size_t at = 0;
    while (text.size() - at >= BlockSize && !blockHasLineBreak(data + at)) at += BlockSize;
    for (; at < text.size(); ++at)
        if (isLineBreak(data[at])) return at;
    return std::string_view::npos;
}

std::string crlfLineBreaks(std::string_view text) { return withCrlfLineBreaks(text, crlfGrowth(text)); }

void makeCrlfLineBreaks(std::string& text) {
    const std::size_t growth = crlfGrowth(text);
    if (growth == 0) return;
    // A text read from JSON has the room: each of its line breaks was an escape of two bytes.
    if (text.capacity() < text.size() + growth) {
        text = withCrlfLineBreaks(text, growth);
        return;
    }
    const std::size_t size = text.size();
    text.resize(size + growth);  // within the capacity: the bytes stay where they are
    growWithCrlfInPlace(text.data(), size, growth);
}

std::string quotedName(std::string_view name, char quote) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string quoted(1, quote);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char c = name[at];
        const auto value = static_cast<unsigned char>(c);
        if ((value & 0xC0u) != 0x80u && characters++ == MaxQuotedNameCharacters) {
            quoted += "...";
            break;
        }
        switch (c) {
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        case '\\': quoted += "\\\\"; break;
        default:
            if (c == quote) {
                quoted += '\\';
                quoted += c;
            } else if (value < 0x20 || value == 0x7F) {
                quoted += "\\x";
                quoted += Hex[value >> 4];
                quoted += Hex[value & 0xF];
            } else if (value == 0xC2 && at + 1 < name.size() && static_cast<unsigned char>(name[at + 1]) >= 0x80 &&
                       static_cast<unsigned char>(name[at + 1]) <= 0x9F) {
                // C1 controls (U+0080 to U+009F) move or clear a terminal line as C0 ones do.
                const auto code = static_cast<unsigned char>(name[++at]);
                quoted += "\\u00";
                quoted += Hex[code >> 4];
                quoted += Hex[code & 0xF];
            } else {
                quoted += c;
            }
        }
    }
    quoted += quote;
    return quoted;
}

}  // namespace quillon

#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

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

// The line breaks of a text one after another. Each of CR and LF is looked for with memchr, a
// block at a time, and the next one of each is remembered, so every byte is looked at once for
// each of them however the two are mixed.
class LineBreaks {
public:
    static constexpr std::size_t None = std::string_view::npos;

    explicit LineBreaks(std::string_view text) : text_(text), nextLf_(find('\n', 0)), nextCr_(find('\r', 0)) {}

    // The first line break at or after `from`, which never goes back between calls.
    std::size_t next(std::size_t from) {
        if (nextLf_ < from) nextLf_ = find('\n', from);
        if (nextCr_ < from) nextCr_ = find('\r', from);
        return std::min(nextLf_, nextCr_);
    }

    // Where the text goes on after the line break at `at` (past both bytes of a CR LF).
    std::size_t after(std::size_t at) const {
        return text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n' ? at + 2 : at + 1;
    }

private:
    std::size_t find(char byte, std::size_t from) const {
        if (from >= text_.size()) return None;
        const void* hit = std::memchr(text_.data() + from, byte, text_.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : None;
    }

    std::string_view text_;
    std::size_t nextLf_;
    std::size_t nextCr_;
};

// How many bytes the text grows by with CR LF line breaks: one for each bare CR or LF.
std::size_t crlfGrowth(std::string_view text) {
    LineBreaks breaks(text);
    std::size_t growth = 0;
    for (std::size_t at = breaks.next(0); at != LineBreaks::None;) {
        const std::size_t end = breaks.after(at);
        if (end == at + 1) ++growth;
        at = breaks.next(end);
    }
    return growth;
}

// Appends the text with CR LF line breaks.
void appendWithCrlf(std::string_view text, std::string& out) {
    LineBreaks breaks(text);
    std::size_t from = 0;
    for (std::size_t at = breaks.next(0); at != LineBreaks::None; at = breaks.next(from)) {
        out.append(text.data() + from, at - from);
        out.append("\r\n", 2);
        from = breaks.after(at);
    }
    out.append(text.data() + from, text.size() - from);
}

// The text with CR LF line breaks, written into a text reserved at its exact size.
std::string withCrlfLineBreaks(std::string_view text, std::size_t growth) {
    std::string out;
    out.reserve(text.size() + growth);
    appendWithCrlf(text, out);
    return out;
}

// The same inside the text's own memory, which has room for the growth: the text is taken in
// blocks from its end, each written out with CR LF through a small buffer and moved to its place,
// which lies at or after where it was, past the blocks before it.
void growWithCrlfInPlace(std::string& text) {
    constexpr std::size_t BlockSize = 64 * 1024;
    struct Block {
        std::size_t start, end, growth;
    };
    std::vector<Block> blocks;
    std::size_t growth = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(start + BlockSize, text.size());
        if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n') ++end;  // a pair stays whole
        blocks.push_back({start, end, crlfGrowth(std::string_view(text).substr(start, end - start))});
        growth += blocks.back().growth;
        start = end;
    }
    text.resize(text.size() + growth);  // within the capacity: the bytes stay where they are
    char* const data = text.data();
    std::string piece;
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        growth -= block->growth;  // now the growth of the blocks before this one
        const std::string_view source(data + block->start, block->end - block->start);
        if (block->growth == 0) {
            std::memmove(data + block->start + growth, source.data(), source.size());
            continue;
        }
        piece.clear();
        appendWithCrlf(source, piece);
        std::memcpy(data + block->start + growth, piece.data(), piece.size());
    }
}

}  // namespace

std::size_t findLineBreak(std::string_view text) {
    if (text.empty()) return std::string_view::npos;
    // LF first: a CR can then only matter before it.
    const void* lf = std::memchr(text.data(), '\n', text.size());
    const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
    const void* cr = std::memchr(text.data(), '\r', limit);
    if (cr) return static_cast<std::size_t>(static_cast<const char*>(cr) - text.data());
    return lf ? limit : std::string_view::npos;
}

std::string crlfLineBreaks(std::string_view text) { return withCrlfLineBreaks(text, crlfGrowth(text)); }

void makeCrlfLineBreaks(std::string& text) {
    const std::size_t growth = crlfGrowth(text);
    if (growth == 0) return;
    // A text read from JSON has the room: each of its line breaks was an escape of two bytes.
    if (text.capacity() >= text.size() + growth) growWithCrlfInPlace(text);
    else text = withCrlfLineBreaks(text, growth);
}

std::string quotedName(std::string_view name) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string quoted = "'";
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
        case '\'': quoted += "\\'"; break;
        default:
            if (value < 0x20 || value == 0x7F) {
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
    quoted += '\'';
    return quoted;
}

}  // namespace quillon

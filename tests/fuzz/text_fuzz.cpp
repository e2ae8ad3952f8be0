// The text helpers on any bytes: the UTF-8 check agrees with a plain decoder, decoding a file's
// bytes always gives valid UTF-8, line breaks come out as CR LF only, a quoted name is one line
// of printable bytes, and the character helpers never split a character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/text.h"
#include "fuzz_check.h"

using quillon::fuzz::onlyCrLf;
using quillon::fuzz::require;

namespace {

// Decodes one character after another by the table of Unicode's well-formed byte sequences.
bool referenceValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // Each length takes the payload bits of its lead byte as the start of the value, and later
        // bytes add six bits each: 0xC3 0xA9 gives 0x03, then 0x03 << 6 | 0x29, which is 0xE9.
        std::size_t length = 0;
        std::uint32_t value = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            length = 2, value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4, value = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the input is invalid. The test comes before the loop
        // so that bytes[at + i] stays in range.
        if (bytes.size() - at < length) return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            value = value << 6 | (next & 0x3F);
        }
        // Overlong forms are caught by value: 0xC0 0x80 decodes to 0, below the 0x80 where
        // two-byte characters begin. Leads 0xF5 to 0xF7 pass the tests above and fail here because
        // their values exceed 0x10FFFF; 0xED 0xA0 0x80 fails as the surrogate 0xD800.
        const std::uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != '\r' && c != '\n') kept += c;
    return kept;
}

std::size_t lineBreaks(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair counts once, at its LF, and a CR counts by itself when no LF follows, so
        // "\r\r\n" holds two breaks.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const bool valid = isValidUtf8(bytes);
    require(valid == referenceValidUtf8(bytes), "isValidUtf8 agrees with the reference decoder");

    const std::string decoded = textFromFileBytes(bytes);
    require(isValidUtf8(decoded), "textFromFileBytes gives valid UTF-8");
    if (valid) require(decoded == bytes, "valid UTF-8 is taken as it stands");

    const std::string windows = windows1252ToUtf8(bytes);
    require(isValidUtf8(windows), "windows1252ToUtf8 gives valid UTF-8");
    require(windows.size() >= size && windows.size() <= 3 * size, "each Windows-1252 byte is one to three bytes");

    const std::string crlf = crlfLineBreaks(bytes);
    require(onlyCrLf(crlf), "crlfLineBreaks leaves no bare LF or CR");
    // Both sides lose their breaks, so added or removed CRs don't matter here; the count below
    // catches a break that was dropped or doubled.
    require(withoutLineBreaks(crlf) == withoutLineBreaks(bytes), "crlfLineBreaks keeps everything but line breaks");
    require(lineBreaks(crlf) == lineBreaks(bytes), "crlfLineBreaks keeps the number of line breaks");

    const std::string quoted = quotedName(bytes);
    require(quoted.size() >= 2 && quoted.front() == '\'' && quoted.back() == '\'', "a quoted name is between quotes");
    for (const char c : quoted) {
        const auto byte = static_cast<unsigned char>(c);
        require(byte >= 0x20 && byte != 0x7F, "a quoted name holds no control byte");
    }
    // C1 controls are two bytes in UTF-8, 0xC2 and then 0x80 to 0x9F. They need a look at pairs,
    // since those second bytes are also ordinary continuation bytes in other characters.
    for (std::size_t at = 0; at + 1 < quoted.size(); ++at) {
        const auto lead = static_cast<unsigned char>(quoted[at]);
        const auto next = static_cast<unsigned char>(quoted[at + 1]);
        require(!(lead == 0xC2 && next >= 0x80 && next <= 0x9F), "a quoted name holds no C1 control");
    }

    if (valid) {
        require(isValidUtf8(lowerCase(bytes)), "lowerCase keeps UTF-8 valid");
        // Half the byte size can be more than the number of characters: four three-byte characters
        // make size 12 and count 6, so the helpers are also asked for more than there is.
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, size / 2}) {
            const std::string_view first = firstCharacters(bytes, count);
            const std::string_view last = lastCharacters(bytes, count);
            require(bytes.starts_with(first) && isValidUtf8(first), "firstCharacters is a whole-character prefix");
            require(bytes.ends_with(last) && isValidUtf8(last), "lastCharacters is a whole-character suffix");
        }
    }
    return 0;
}

// Text helpers shared by the whole core. Texts are UTF-8; a character is a lead byte with its
// continuation bytes, so no helper here ever splits one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// The first `count` characters of a text (all of a shorter text).
std::string_view firstCharacters(std::string_view text, std::size_t count);
// The last `count` characters of a text (all of a shorter text).
std::string_view lastCharacters(std::string_view text, std::size_t count);
// The text without leading and trailing blanks (spaces only).
std::string_view trimSpaces(std::string_view text);

// Lower case for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters of a UTF-8 text;
// every other character, and any byte that is not valid UTF-8, is kept as it is.
std::string lowerCase(std::string_view text);
// Lower case for the letters A to Z only.
std::string lowerAscii(std::string_view text);
inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Whether the texts are equal when the letters A to Z are taken in either case.
bool equalsAsciiNoCase(std::string_view a, std::string_view b);

// Whether every byte is ASCII (below 0x80).
bool isAscii(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t code);
// Windows-1252 bytes as UTF-8 (the five bytes that code page leaves unassigned map to U+0081,
// U+008D, U+008F, U+0090 and U+009D, as Windows itself does).
std::string windows1252ToUtf8(std::string_view bytes);
// Valid UTF-8 is taken as it stands; anything else is read as Windows-1252.
std::string textFromFileBytes(std::string_view bytes);

// Where the text's first line break (CR or LF) stands; npos when it has none.
std::size_t findLineBreak(std::string_view text);
// Every line break (LF, CR or CR LF) as CR LF, as a multi-line text box gives its text back.
std::string crlfLineBreaks(std::string_view text);
// The same in place: a text whose line breaks are all CR LF already is left as it is, uncopied.
void makeCrlfLineBreaks(std::string& text);

// A name quoted for a one-line message: 'name', with control characters, a backslash and a
// quote written as escapes (\n, \r, \t, \\, \', \xHH, and \u00HH for the C1 controls U+0080 to
// U+009F), so the message never spans lines. A name longer than MaxQuotedNameCharacters
// characters is cut there and ends in "...". Every name a message gives (a file, a link's
// target, a key) goes through here; messages that set names in double quotes pass '"' as the
// quote, which is then the one escaped.
inline constexpr std::size_t MaxQuotedNameCharacters = 100;
std::string quotedName(std::string_view name, char quote = '\'');

// A colour as the packed 24-bit number of the colour dialogs (red in the lowest byte) and as its
// three components.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    static Rgb fromPacked(std::uint32_t colour) {
        return {static_cast<int>(colour % 256), static_cast<int>(colour / 256 % 256),
                static_cast<int>(colour / 65536 % 256)};
    }
    std::uint32_t packed() const {
        return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
               static_cast<std::uint32_t>(blue) << 16;
    }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace quillon

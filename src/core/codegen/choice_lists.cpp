/*
 * Turns the text of a colour or loop field into the value for the code by cutting a fixed number
 * of characters off its end or start.
 */
#include "core/codegen/choice_lists.h"

#include <cctype>

#include "core/text/text.h"

namespace quillon {

// Blue's last 11 characters are four spaces and 0,0,255; the trim leaves 0,0,255.
std::string colorValue(std::string_view fieldText) { return std::string(trimSpaces(lastCharacters(fieldText, 11))); }

namespace {

// "Infinite", "infinite loops", " INFINITE": the word the loop boxes' captions offer, in any case.
bool beginsWithInfinite(std::string_view fieldText) {
    constexpr std::string_view Word = "infinite";
    const std::size_t start = fieldText.find_first_not_of(' ');
    if (start == std::string_view::npos || fieldText.size() - start < Word.size()) return false;
    if (lowerAscii(fieldText.substr(start, Word.size())) != Word) return false;
    const std::size_t after = start + Word.size();
    if (after == fieldText.size()) return true;
    const unsigned char next = static_cast<unsigned char>(fieldText[after]);
    // A longer word such as "infinitely" does not count; bytes beyond ASCII pass for letters.
    return !(std::isalnum(next) || next >= 0x80);
}

}  // namespace

std::string loopValue(std::string_view fieldText) {
    if (beginsWithInfinite(fieldText)) return "0";
    return std::string(trimSpaces(firstCharacters(fieldText, 2)));
}

}  // namespace quillon

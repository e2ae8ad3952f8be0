#include "core/codegen/choice_lists.h"

namespace quillon {

namespace {

// Texts are UTF-8: a character is a lead byte with its continuation bytes, so a cut never
// splits one.
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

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

}  // namespace

std::string colorValue(std::string_view fieldText) { return std::string(trimSpaces(lastCharacters(fieldText, 11))); }

std::string loopValue(std::string_view fieldText) { return std::string(trimSpaces(firstCharacters(fieldText, 2))); }

}  // namespace quillon

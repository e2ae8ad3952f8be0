#include "core/codegen/choice_lists.h"

#include "core/text/text.h"

namespace quillon {

std::string colorValue(std::string_view fieldText) { return std::string(trimSpaces(lastCharacters(fieldText, 11))); }

std::string loopValue(std::string_view fieldText) { return std::string(trimSpaces(firstCharacters(fieldText, 2))); }

}  // namespace quillon

// Text pieces both wizards write into their animation applet element.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The opening line's " ALIGN=a", or nothing when no alignment is set.
std::string alignAttribute(std::string_view alignment);

// The pieces joined by "|", no bar before the first or after the last; empty pieces stay empty.
std::string joinedPieces(const std::vector<std::string>& pieces);

}  // namespace quillon

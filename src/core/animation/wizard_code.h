// Text pieces both wizards write into their animation applet element.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// "<APPLET CODE=Reelmotion WIDTH=w HEIGHT=h ALIGN=a>" CR LF: the class without ".class", nothing
// quoted, width before height, the alignment only when there is one.
std::string wizardOpenLine(std::string_view width, std::string_view height, std::string_view alignment);

// The pieces joined by "|", no bar before the first or after the last; empty pieces stay empty.
std::string joinedPieces(const std::vector<std::string>& pieces);

}  // namespace quillon

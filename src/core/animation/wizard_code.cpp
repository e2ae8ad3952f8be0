#include "core/animation/wizard_code.h"

#include "core/codegen/applet_tag.h"

namespace quillon {

std::string wizardOpenLine(std::string_view width, std::string_view height, std::string_view alignment) {
    std::string attributes = " WIDTH=";
    attributes += width;
    attributes += " HEIGHT=";
    attributes += height;
    if (!alignment.empty()) {
        attributes += " ALIGN=";
        attributes += alignment;
    }
    return appletOpenLine("Reelmotion", attributes);
}

std::string joinedPieces(const std::vector<std::string>& pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += '|';
        text += pieces[i];
    }
    return text;
}

}  // namespace quillon

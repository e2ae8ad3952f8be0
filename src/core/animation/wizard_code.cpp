#include "core/animation/wizard_code.h"

#include "core/codegen/code_writer.h"

namespace quillon {

std::string alignAttribute(std::string_view alignment) {
    return alignment.empty() ? std::string() : attribute("ALIGN", alignment);
}

std::string joinedPieces(const std::vector<std::string>& pieces) {
    std::size_t size = pieces.size();
    for (const std::string& piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += '|';
        text += pieces[i];
    }
    return text;
}

}  // namespace quillon

// Whole-document templates of the script pages, kept as their lines.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillon {

// Appends each line followed by CR LF.
inline void appendLines(std::string& text, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
}

}  // namespace quillon

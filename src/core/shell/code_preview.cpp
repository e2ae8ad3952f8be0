#include "core/shell/code_preview.h"

#include <algorithm>

namespace quillon {

namespace {

// Keeps the selection inside the text.
void clampSelection(TextBox& box) {
    box.selStart = std::min(box.selStart, box.text.size());
    box.selLength = std::min(box.selLength, box.text.size() - box.selStart);
}

void replaceSelection(TextBox& box, const std::string& replacement) {
    clampSelection(box);
    box.text.replace(box.selStart, box.selLength, replacement);
    box.selStart += replacement.size();
    box.selLength = 0;
}

}  // namespace

std::string TextBox::selectedText() const {
    TextBox clamped = *this;
    clampSelection(clamped);
    return clamped.text.substr(clamped.selStart, clamped.selLength);
}

void copySelection(const TextBox& box, Clipboard& clipboard) {
    clipboard.clear();
    clipboard.setText(box.selectedText());
}

void cutSelection(TextBox& box, Clipboard& clipboard) {
    copySelection(box, clipboard);
    replaceSelection(box, {});
}

void pasteClipboard(TextBox& box, const Clipboard& clipboard) { replaceSelection(box, clipboard.text().value_or("")); }

void selectAll(TextBox& box) {
    box.selStart = 0;
    box.selLength = box.text.size();
}

}  // namespace quillon

/*
 * Clipboard and selection actions written against EditableText alone, with TextBox as an
 * implementation that counts in bytes.
 */
#include "core/shell/code_preview.h"

#include <algorithm>

namespace quillon {

std::string TextBox::selectedText() const {
    // The start is clamped first so that the subtraction below cannot wrap: in a 5-byte text,
    // start 9 with length 3 becomes start 5, length 0.
    const std::size_t start = std::min(selStart, text.size());
    return text.substr(start, std::min(selLength, text.size() - start));
}

void TextBox::replaceSelection(std::string_view replacement) {
    selStart = std::min(selStart, text.size());
    selLength = std::min(selLength, text.size() - selStart);
    text.replace(selStart, selLength, replacement);
    selStart += replacement.size();
    selLength = 0;
}

void TextBox::selectAll() {
    selStart = 0;
    selLength = text.size();
}

void copySelection(const EditableText& box, Clipboard& clipboard) {
    clipboard.clear();
    clipboard.setText(box.selectedText());
}

void cutSelection(EditableText& box, Clipboard& clipboard) {
    // The copy comes first because replacing the selection discards the text it would read.
    copySelection(box, clipboard);
    box.replaceSelection({});
}

void pasteClipboard(EditableText& box, const Clipboard& clipboard) {
    box.replaceSelection(clipboard.text().value_or(""));
}

void selectAll(EditableText& box) { box.selectAll(); }

}  // namespace quillon

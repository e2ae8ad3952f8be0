// The code preview window's clipboard and selection actions on its code box.
#pragma once

#include <cstddef>
#include <string>

#include "core/shell/services.h"

namespace quillon {

// A text box's text with its selection; positions count bytes of the text.
struct TextBox {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;

    // The selected text; a selection reaching past the end stops at the end.
    std::string selectedText() const;
};

// Empties the clipboard, then puts the selected text on it (an empty text when nothing is selected).
void copySelection(const TextBox& box, Clipboard& clipboard);

// Copies, then replaces the selection by nothing.
void cutSelection(TextBox& box, Clipboard& clipboard);

// Replaces the selection (or inserts at the caret) with the clipboard's text; with no text on the
// clipboard the selection is replaced by nothing. The caret ends after what was inserted.
void pasteClipboard(TextBox& box, const Clipboard& clipboard);

// Selects the whole text.
void selectAll(TextBox& box);

}  // namespace quillon

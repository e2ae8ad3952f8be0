// The code preview window's clipboard and selection actions on its code box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/desktop/services.h"

namespace quillon {

// What the clipboard and selection actions need of a text box: the selected text (with CR LF line
// breaks), the selection replaced, the whole text selected. The box keeps its own positions, so an
// action never copies or converts the whole text.
class EditableText {
public:
    virtual ~EditableText() = default;
    virtual std::string selectedText() const = 0;
    // Replaces the selection (or inserts at the caret); the caret ends after what was inserted.
    virtual void replaceSelection(std::string_view replacement) = 0;
    virtual void selectAll() = 0;
};

// A text with its selection; positions count bytes of the text.
struct TextBox : EditableText {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;

    TextBox() = default;
    TextBox(std::string text, std::size_t selStart = 0, std::size_t selLength = 0)
        : text(std::move(text)), selStart(selStart), selLength(selLength) {}

    // A selection reaching past the end stops at the end.
    std::string selectedText() const override;
    void replaceSelection(std::string_view replacement) override;
    void selectAll() override;
};

// Empties the clipboard, then puts the selected text on it (an empty text when nothing is selected).
void copySelection(const EditableText& box, Clipboard& clipboard);

// Copies, then replaces the selection by nothing.
void cutSelection(EditableText& box, Clipboard& clipboard);

// Replaces the selection (or inserts at the caret) with the clipboard's text; with no text on the
// clipboard the selection is replaced by nothing. The caret ends after what was inserted.
void pasteClipboard(EditableText& box, const Clipboard& clipboard);

// Selects the whole text.
void selectAll(EditableText& box);

}  // namespace quillon

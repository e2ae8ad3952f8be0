// The swirly text editor.
#pragma once

#include "core/applets/swirly.h"
#include "gui/editor/editor_window.h"

class QLineEdit;
class QComboBox;
class QPlainTextEdit;

namespace quillon::gui {

class SelectLabel;

class SwirlyWindow : public EditorWindowOf<SwirlySettings> {
    Q_OBJECT
public:
    SwirlyWindow(const EditorOf<SwirlySettings>& editor, Shell& shell, QWidget* parent = nullptr);

protected:
private:
    // These widgets belong to the window through Qt's parent chain and are deleted with it; the
    // pointers, set in the constructor, own nothing.
    QPlainTextEdit* text_;
    QLineEdit* width_;
    QLineEdit* height_;
    QComboBox* fontName_;
    QLineEdit* fontSize_;
    // Vertical comes before horizontal, matching the order of the rows.
    QLineEdit* yLocation_;
    QLineEdit* xLocation_;
    QLineEdit* backgroundColor_;
    SelectLabel* select_;
};

}  // namespace quillon::gui

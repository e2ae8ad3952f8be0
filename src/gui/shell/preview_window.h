// The code preview window: shows the generated code and leads back to the editor or the menu.
#pragma once

#include "gui/shell/shell_dialog.h"

class QPlainTextEdit;

namespace quillon::gui {

class PreviewWindow : public ShellDialog {
    Q_OBJECT
public:
    PreviewWindow(Shell& shell, QWidget* parent = nullptr);

    // The code box's text with CR LF line ends.
    std::string codeText() const;

private:
    QPlainTextEdit* text_;
};

}  // namespace quillon::gui

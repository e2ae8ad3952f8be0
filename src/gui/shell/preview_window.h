// The code preview window: shows the generated code, lets the author copy or edit it, and leads
// back to the editor, to the main window, to a browser preview or to the HTML editor.
#pragma once

#include <functional>

#include "core/shell/browser_preview.h"
#include "core/shell/code_preview.h"
#include "gui/desktop/shell_dialog.h"

class QPlainTextEdit;
class QVBoxLayout;

namespace quillon::gui {

class PreviewWindow : public ShellDialog {
    Q_OBJECT
public:
    PreviewWindow(Shell& shell, QWidget* parent = nullptr);

    // The code box's text with CR LF line ends.
    std::string codeText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills the code box with code too long to go in at once.
    void showLongCode();
    QWidget* makeToolStrip();
    void makeMenus(QVBoxLayout* layout);

    // Runs a clipboard or selection action of the core on the code box; the box then has the focus.
    void onCodeBox(const std::function<void(EditableText&)>& action);

    void copy();
    void cut();
    void paste();
    void selectAll();

    QPlainTextEdit* text_;
    LinkControl link_;           // the hidden link control Text2
    DialogObject playerDialog_;  // where the last copy of the player was saved
};

}  // namespace quillon::gui

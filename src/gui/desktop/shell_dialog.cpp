/*
 * Gives a window its name, caption and title bar buttons, and sends Escape and the close box to
 * the shell's window service, where QDialog would merely hide the window.
 */
#include "gui/desktop/shell_dialog.h"

#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"
#include "gui/desktop/window_host.h"

namespace quillon::gui {

ShellDialog::ShellDialog(WindowId window, Shell& shell, const QString& caption, QWidget* parent)
    : QDialog(parent), shell_(shell), window_(window) {
    setObjectName(qs(windowName(window)));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void ShellDialog::reject() { unload(); }

void ShellDialog::unload() { shell_.services().windows.unload(window_); }

void ShellDialog::showEvent(QShowEvent* event) {
    // Done once, so a window shown again is not centred anew.
    if (!centred_) {
        removePastedLineBreaks(this);
        centreOnScreen(this);
        centred_ = true;
    }
    QDialog::showEvent(event);
}

}  // namespace quillon::gui

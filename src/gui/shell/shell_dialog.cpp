/*
 * Routes the ways of leaving a secondary window into one call, the window service's unload, and
 * builds the buttons the editors share. Cancel, Escape and the close box all end there, while Done
 * goes to the derived editor's onDone.
 */
#include "gui/shell/shell_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "gui/shell/qt_services.h"
#include "gui/shell/window_host.h"

namespace quillon::gui {

ShellDialog::ShellDialog(WindowId window, Shell& shell, const QString& caption, QWidget* parent)
    : QDialog(parent), shell_(shell), window_(window) {
    setObjectName(qs(windowName(window)));
    setWindowTitle(caption);
    // CustomizeWindowHint turns off the default decorations, so only the title and close box named
    // here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// QDialog::reject is not called: hiding the window is left to unload.
void ShellDialog::reject() { unload(); }

void ShellDialog::unload() { shell_.services().windows.unload(window_); }

void ShellDialog::showEvent(QShowEvent* event) {
    // Centred on the first show only, so a window the user moved stays put when shown again.
    if (!centred_) {
        centreOnScreen(this);
        centred_ = true;
    }
    QDialog::showEvent(event);
}

EditorWindow::EditorWindow(WindowId window, Shell& shell, QWidget* parent)
    : ShellDialog(window, shell, qs(editorCaption(window)), parent) {}

QPushButton* EditorWindow::makeDoneButton(const char* objectName) {
    auto* button = new QPushButton("&Done", this);
    button->setObjectName(objectName);
    button->setDefault(false);
    // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press Done.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { onDone(); });
    return button;
}

QPushButton* EditorWindow::makeCancelButton(const char* objectName) {
    auto* button = new QPushButton("&Cancel", this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { unload(); });
    return button;
}

QHBoxLayout* EditorWindow::makeButtonRow(QToolButton* helpButton, EditorButtonNames names) {
    auto* row = new QHBoxLayout;
    row->addWidget(helpButton);
    row->addStretch();
    row->addWidget(makeDoneButton(names.done));
    row->addWidget(makeCancelButton(names.cancel));
    return row;
}

}  // namespace quillon::gui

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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void ShellDialog::reject() { unload(); }

void ShellDialog::unload() { shell_.services().windows.unload(window_); }

void ShellDialog::showEvent(QShowEvent* event) {
    if (!centred_) {
        centreOnScreen(this);
        centred_ = true;
    }
    QDialog::showEvent(event);
}

EditorWindow::EditorWindow(WindowId window, Shell& shell, QWidget* parent)
    : ShellDialog(window, shell, qs(editorCaption(window)), parent) {}

QHBoxLayout* EditorWindow::makeButtonRow(QToolButton* helpButton) {
    auto* row = new QHBoxLayout;
    row->addWidget(helpButton);
    row->addStretch();
    auto* doneButton = new QPushButton("&Done", this);
    doneButton->setObjectName("Command1");
    doneButton->setDefault(false);
    doneButton->setAutoDefault(false);
    auto* cancelButton = new QPushButton("&Cancel", this);
    cancelButton->setObjectName("Command2");
    cancelButton->setAutoDefault(false);
    row->addWidget(doneButton);
    row->addWidget(cancelButton);
    connect(doneButton, &QPushButton::clicked, this, [this] { onDone(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { unload(); });
    return row;
}

void EditorWindow::finish(const BuildResult& built, AppletKindValue kind, const std::string& notice) {
    shell_.finishEditor(windowId(), built, kind, notice);
}

}  // namespace quillon::gui

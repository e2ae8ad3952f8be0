// The base of every window the program opens over the main window: named and captioned after
// its window, centred when it loads, discarded by its close box. Editors derive from EditorWindow
// (editor_window.h).
#pragma once

#include <QDialog>

#include "core/shell/shell.h"

namespace quillon::gui {

class ShellDialog : public QDialog {
    Q_OBJECT
public:
    ShellDialog(WindowId window, Shell& shell, const QString& caption, QWidget* parent = nullptr);

    WindowId windowId() const { return window_; }

protected:
    // The close box and Escape unload the window: its fields are discarded.
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void unload();

    Shell& shell_;

private:
    WindowId window_;
    bool centred_ = false;
};

}  // namespace quillon::gui

// The base of every window the program opens over the main window: named and captioned after
// its window, centred when it loads, discarded by its close box.
#pragma once

#include <QDialog>

#include "core/shell/shell.h"

class QPushButton;
class QToolButton;
class QHBoxLayout;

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

// An editor window: Done, Cancel and the help button in a row at the bottom.
class EditorWindow : public ShellDialog {
    Q_OBJECT
public:
    EditorWindow(WindowId window, Shell& shell, QWidget* parent = nullptr);

protected:
    // Command1 "&Done", Command2 "&Cancel" and the help button, laid out in one row.
    QHBoxLayout* makeButtonRow(QToolButton* helpButton);
    // Runs the Done of this editor with what its generator built.
    void finish(const BuildResult& built, AppletKindValue kind, const std::string& notice);

    virtual void onDone() = 0;
};

}  // namespace quillon::gui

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

// The control names of an editor's Done and Cancel buttons; most editors use these.
struct EditorButtonNames {
    const char* done = "Command1";
    const char* cancel = "Command2";
};

// An editor window: Done, Cancel and the help button, with the control names the window gives.
class EditorWindow : public ShellDialog {
    Q_OBJECT
public:
    EditorWindow(WindowId window, Shell& shell, QWidget* parent = nullptr);

protected:
    // "&Done", wired to onDone; a window may place it where it likes (a wizard's last page).
    QPushButton* makeDoneButton(const char* objectName = "Command1");
    // "&Cancel", which unloads the editor.
    QPushButton* makeCancelButton(const char* objectName = "Command2");
    // Done, Cancel and the help button laid out in one row.
    QHBoxLayout* makeButtonRow(QToolButton* helpButton, EditorButtonNames names = {});

    // Ends Done with the editor's own generator, kind and notice.
    template <class Settings>
    void finish(const EditorOf<Settings>& editor, const Settings& settings) {
        shell_.finishEditor(editor, settings);
    }

    virtual void onDone() = 0;
};

}  // namespace quillon::gui

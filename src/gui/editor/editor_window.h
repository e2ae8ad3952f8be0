// The base of every editor window: named and captioned from its definition, Done, Cancel and
// the help button, and the load step that shows the definition's initial record. The typed
// EditorWindowOf reads the record from the window's controls by the definition's field table
// and ends Done with the hand-off, so a window only builds and lays out its widgets.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/editor/editor.h"
#include "gui/codegen/field_binder.h"
#include "gui/desktop/shell_dialog.h"

class QPushButton;
class QToolButton;
class QHBoxLayout;

namespace quillon::gui {

class LiveViewPanel;

// The control names of an editor's Done and Cancel buttons; most editors use these.
struct EditorButtonNames {
    const char* done = "Command1";
    const char* cancel = "Command2";
};

// It is left only by Done, Cancel or its close box: Escape does nothing, so a stray key never
// throws away an editor's fields (dialogs keep Escape as Cancel).
class EditorWindow : public ShellDialog {
    Q_OBJECT
public:
    EditorWindow(const EditorKind& editor, Shell& shell, QWidget* parent = nullptr);

    const EditorKind& editor() const { return editor_; }

    // The load step, once the widgets are built: shows the definition's initial record and wires
    // the typing checks of its fields.
    virtual void load() = 0;
    // The record's fields (by JSON key) in which the window differs from the definition's initial
    // record; empty when it holds exactly that record.
    virtual std::vector<std::string> differencesFromInitial() const = 0;

    // The folder the author picked the images (or sounds) from, for a window that picks them.
    virtual std::optional<std::string> imagesFolder() const { return std::nullopt; }
    // The live view beside the form, when the window has one.
    LiveViewPanel* liveView() const { return liveView_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close box: unloads the editor when closeBoxAllows says so.
    void reject() override;
    // Whether the close box may unload the editor; an editor with work to lose asks first.
    virtual bool closeBoxAllows() { return true; }

    // "&Done", wired to onDone; a window may place it where it likes (a wizard's last page).
    QPushButton* makeDoneButton(const char* objectName = "Command1");
    // "&Cancel", which unloads the editor.
    QPushButton* makeCancelButton(const char* objectName = "Command2");
    // Done, Cancel and the help button laid out in one row.
    QHBoxLayout* makeButtonRow(QToolButton* helpButton, EditorButtonNames names = {});

    virtual void onDone() = 0;
    // What Done would build from the record the window holds now.
    virtual BuildResult buildNow() const = 0;
    // Puts the live view beside the form, when the program has one and the author wants it.
    void addLiveView();

private:
    const EditorKind& editor_;
    LiveViewPanel* liveView_ = nullptr;
};

// A program window that belongs to one editor and opens over it (the dynamic button's applet
// properties dialog). An editor window class lists its own in a static companionWindows(); the
// application registers them with the editor.
struct CompanionWindow {
    WindowId window;
    // Creates the window: `editor` is the editor's window while it is loaded, else null, in which
    // case the window goes over `parent`.
    QDialog* (*make)(EditorWindow* editor, Shell& shell, QWidget* parent);
};

template <class Settings>
class EditorWindowOf : public EditorWindow {
public:
    using Record = Settings;

    EditorWindowOf(const EditorOf<Settings>& editor, Shell& shell, QWidget* parent = nullptr)
        : EditorWindow(editor, shell, parent), definition_(editor) {}

    const EditorOf<Settings>& definition() const { return definition_; }

    // The record as the window holds it. A window whose record holds more than its controls (rows,
    // the results of another dialog) adds it here.
    virtual Settings settings() const { return readFields(this, definition_.fields()); }

    void load() final {
        showRecord(definition_.initial());
        wireNumberChecks(this, definition_.fields(), shell_.services().messages);
        addLiveView();
    }

    std::vector<std::string> differencesFromInitial() const final {
        const Settings held = settings();
        const Settings initial = definition_.initial();
        std::vector<std::string> keys;
        for (const Field<Settings>& field : definition_.fields())
            if (!sameFieldValue(field, held, initial)) keys.emplace_back(field.key);
        if (keys.empty() && !(held == initial)) keys.emplace_back("(a part of the record outside its fields)");
        return keys;
    }

protected:
    // Shows a record in the window's controls; a window that keeps its record in a core form
    // gives it to the form instead.
    virtual void showRecord(const Settings& settings) { showFields(this, definition_.fields(), settings); }

    // Done: the hand-off of the record as the window holds it.
    void onDone() override { shell_.finishEditor(definition_, settings()); }
    BuildResult buildNow() const override { return definition_.generate(settings()).built; }

    const EditorOf<Settings>& definition_;
};

}  // namespace quillon::gui

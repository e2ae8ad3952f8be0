// The program-wide state and the shared operations every editor ends with: the hand-off to the
// code preview window, Edit applet, Return to main menu and help.
#pragma once

#include <string>
#include <string_view>

#include "core/codegen/build_result.h"
#include "core/shell/editor_registry.h"
#include "core/editor/editor_host.h"
#include "core/desktop/services.h"
#include "core/shell/windows.h"

namespace quillon {

// Lives for the whole run; never saved.
struct ProgramState {
    std::string generatedCode;              // GeneratedCode
    AppletKindValue appletKind = KindNone;  // AppletKind
    std::string chosenFileName;             // ChosenFileName
};

class Shell : public EditorHost {
public:
    Shell(Services services, std::string programDirectory);

    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }
    Services& services() override { return services_; }
    // The main window's shared dialog object (CommonDialog1); lives as long as the program.
    DialogObject& commonDialog() { return commonDialog_; }
    // The folder holding the program, its help book and the preview page.
    const std::string& programDirectory() const { return programDirectory_; }

    // Opens an editor (or any window) modally from the main window; a hidden editor is shown
    // again with its fields.
    void openWindow(WindowId window);

    // The common ending of every editor's Done, after the code was built.
    void handOffToPreview(std::string code, AppletKindValue kind, std::string_view notice) override;

    // Runs an editor's Done: the messages Done shows on its way come first; a refused build
    // shows its message, moves the focus where the build says and leaves the editor as it was; a
    // built one is handed to the preview window with the kind the registry gives the window.
    // Returns whether the hand-off took place.
    bool finishEditor(WindowId editor, const Generated& generated);

    template <class Settings>
    bool finishEditor(const EditorOf<Settings>& editor, const Settings& settings) {
        return finishEditor(editor.window, editor.generate(settings));
    }

    void editApplet();
    void returnToMainMenu();

    // Opens the help book at the window's section (F1, every help button, Help > Contents).
    void showHelp(WindowId window);

private:
    Services services_;
    std::string programDirectory_;
    ProgramState state_;
    DialogObject commonDialog_;
};

}  // namespace quillon

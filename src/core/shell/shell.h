// The program-wide state and the shared operations every editor ends with: the hand-off to the
// code preview window, Edit applet, Return to main menu, help, and colour picking.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/codegen/build_result.h"
#include "core/editor/editor.h"
#include "core/desktop/services.h"
#include "core/shell/windows.h"
#include "core/text/text.h"

namespace quillon {

// Lives for the whole run; never saved.
struct ProgramState {
    std::string generatedCode;              // GeneratedCode
    AppletKindValue appletKind = KindNone;  // AppletKind
    std::string chosenFileName;             // ChosenFileName
};

// A colour picked with a "Select" label: the label shows it as a swatch, the field gets the text.
struct PickedColor {
    std::uint32_t color = 0;  // red in the lowest byte
    std::string text;         // "red,green,blue"
    Rgb rgb() const { return Rgb::fromPacked(color); }
};

// Shows the object's colour dialog and reads its colour: the last one confirmed in that object,
// black before any. A cancelled dialog is not treated apart.
PickedColor pickColor(DialogObject& dialog, DialogService& dialogs);

class Shell {
public:
    Shell(Services services, std::string programDirectory);

    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }
    Services& services() { return services_; }
    // The main window's shared dialog object (CommonDialog1); lives as long as the program.
    DialogObject& commonDialog() { return commonDialog_; }
    // The folder holding the program, its help book and the preview page.
    const std::string& programDirectory() const { return programDirectory_; }

    // Opens an editor (or any window) modally from the main window; a hidden editor is shown
    // again with its fields.
    void openWindow(WindowId window);

    // The common ending of every editor's Done, after the code was built.
    void handOffToPreview(std::string code, AppletKindValue kind, std::string_view notice);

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

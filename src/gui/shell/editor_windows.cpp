/*
 * Holds the table that pairs each editor's definition with the window class that edits it. The
 * application walks it to register a factory for every entry and its companion windows, so a new
 * editor window becomes available through a line here.
 */
#include "gui/shell/editor_windows.h"

#include <vector>

#include "gui/animation/anim_window.h"
#include "gui/animation/anim_wizard_window.h"
#include "gui/animation/bb_wizard_window.h"
#include "gui/applets/clock_window.h"
#include "gui/applets/dyna_but_window.h"
#include "gui/applets/swirly_window.h"
#include "gui/applets/typer_window.h"
#include "gui/effects/image_effects_window.h"
#include "gui/scripts/fade_window.h"
#include "gui/scripts/password_window.h"
#include "gui/scripts/status_bar_window.h"

namespace quillon::gui {

// The table is built on the first call and kept until the program ends, so the returned span and
// references to its entries remain valid.
std::span<const EditorWindowEntry> editorWindows() {
    // One line per editor.
    static const std::vector<EditorWindowEntry> windows{
        editorWindowEntry<AnimWindow>(animationEditor()),
        editorWindowEntry<AnimWizardWindow>(animWizardEditor()),
        editorWindowEntry<BBWizardWindow>(billboardEditor()),
        editorWindowEntry<ClockWindow>(clockEditor()),
        editorWindowEntry<DynaButWindow>(buttonEditor()),
        editorWindowEntry<FadeWindow>(fadeEditor()),
        editorWindowEntry<ImageEffectsWindow>(imageEffectsEditor()),
        editorWindowEntry<PasswordWindow>(passwordEditor()),
        editorWindowEntry<StatusBarWindow>(statusBarEditor()),
        editorWindowEntry<SwirlyWindow>(swirlyEditor()),
        editorWindowEntry<TyperWindow>(typewriterEditor()),
    };
    return windows;
}

}  // namespace quillon::gui

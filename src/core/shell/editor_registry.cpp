/*
 * Holds one table of editor definitions and answers lookups by window, kind or name with a linear
 * scan that returns the first match, or null. The unload order is derived from the same table, so
 * a new editor needs its entry only here. Both lists are built on first use and not changed
 * afterwards, which keeps the returned spans valid.
 */
#include "core/shell/editor_registry.h"

#include <algorithm>
#include <vector>

#include "core/animation/anim_wizard.h"
#include "core/animation/animation.h"
#include "core/animation/billboard_wizard.h"
#include "core/applets/clock.h"
#include "core/applets/dynamic_button.h"
#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/effects/image_effects.h"
#include "core/scripts/fade_page.h"
#include "core/scripts/password_page.h"
#include "core/scripts/status_bar.h"

namespace quillon {

namespace {

// One line per editor, in AppletKind order. Everything else the program knows of an editor
// (its window, the main window's button and menu entry, the hand-off, help, quillon-gen) comes
// from its definition.
const std::vector<const EditorKind*>& registry() {
    // The table stores addresses, so each of these functions must return a reference to an object
    // that outlives the table.
    static const std::vector<const EditorKind*> editors{
        &animationEditor(), &animWizardEditor(), &billboardEditor(),    &clockEditor(),
        &buttonEditor(),    &fadeEditor(),       &imageEffectsEditor(), &passwordEditor(),
        &statusBarEditor(), &swirlyEditor(),     &typewriterEditor(),
    };
    return editors;
}

}  // namespace

std::span<const EditorKind* const> editorKinds() { return registry(); }

const EditorKind* editorKindFor(WindowId window) {
    for (const EditorKind* editor : registry())
        if (editor->window == window) return editor;
    return nullptr;
}

const EditorKind* editorKindOf(AppletKindValue kind) {
    for (const EditorKind* editor : registry())
        if (editor->kind == kind) return editor;
    return nullptr;
}

const EditorKind* editorKindNamed(std::string_view cliName) {
    for (const EditorKind* editor : registry())
        if (editor->cliName == cliName) return editor;
    return nullptr;
}

std::span<const WindowId> editorUnloadOrder() {
    static const std::vector<WindowId> order = [] {
        // A copy is sorted, as sorting the registry itself would break the AppletKind order that
        // editorKinds() promises.
        std::vector<const EditorKind*> editors = registry();
        // Stable, so editors with equal ranks unload in registry order.
        std::ranges::stable_sort(editors, {}, &EditorKind::unloadRank);
        std::vector<WindowId> windows;
        for (const EditorKind* editor : editors) windows.push_back(editor->window);
        return windows;
    }();
    return order;
}

}  // namespace quillon

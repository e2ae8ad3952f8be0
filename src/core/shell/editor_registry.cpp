#include "core/shell/editor_registry.h"

#include <array>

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

// One line per editor, in AppletKind order.
const std::array<const EditorKind*, 11>& registry() {
    static const std::array<const EditorKind*, 11> editors{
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

const EditorKind* editorKindNamed(std::string_view cliName) {
    for (const EditorKind* editor : registry())
        if (editor->cliName == cliName) return editor;
    return nullptr;
}

}  // namespace quillon

/*
 * Derives the main window's buttons and its applets menu from the editor registry, each sorted by
 * its own rank, and keeps the title and description shown for the button under the pointer. Both
 * lists are built once, on first use, and handed out as spans over that storage.
 */
#include "core/shell/main_menu.h"

#include <algorithm>
#include <vector>

#include "core/shell/editor_registry.h"

namespace quillon {

namespace {

// Sorts a copy of the registry's pointers by the given rank; the sort is stable, so equal ranks
// stay in registry order.
std::vector<const EditorKind*> editorsBy(int (*rank)(const EditorKind&)) {
    const auto kinds = editorKinds();
    std::vector<const EditorKind*> editors(kinds.begin(), kinds.end());
    std::ranges::stable_sort(editors, {}, [rank](const EditorKind* editor) { return rank(*editor); });
    return editors;
}

}  // namespace

std::span<const EditorButton> editorButtons() {
    static const std::vector<EditorButton> buttons = [] {
        const std::vector<const EditorKind*> editors =
            editorsBy([](const EditorKind& editor) { return editor.button.rank; });
        // Rounded up, so an odd count puts the extra button in the first row: 11 editors give 6
        // and 5.
        const std::size_t firstRow = (editors.size() + 1) / 2;
        std::vector<EditorButton> list;
        for (std::size_t i = 0; i < editors.size(); ++i) {
            const EditorKind& editor = *editors[i];
            list.push_back({i < firstRow ? 1 : 2, editor.button.control, editor.window, editor.button.title,
                            editor.button.description, editor.picture});
        }
        return list;
    }();
    return buttons;
}

std::span<const AppletsMenuEntry> appletsMenu() {
    static const std::vector<AppletsMenuEntry> entries = [] {
        std::vector<AppletsMenuEntry> list;
        for (const EditorKind* editor : editorsBy([](const EditorKind& editor) { return editor.menuEntry.rank; }))
            list.push_back({editor->menuEntry.control, editor->menuEntry.caption, editor->window});
        return list;
    }();
    return entries;
}

void MainMenuForm::pointerOverButton(const EditorButton& button, bool available) {
    // An unavailable button acts as background, which also clears the text left by the button the
    // pointer was on before.
    if (!available) {
        pointerOverBackground();
        return;
    }
    title_ = button.title;
    description_ = button.description;
}

void MainMenuForm::pointerOverBackground() {
    title_.clear();
    description_.clear();
}

}  // namespace quillon

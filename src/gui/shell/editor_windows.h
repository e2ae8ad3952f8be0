// The editor windows of the program: each editor's definition with the window that edits it.
#pragma once

#include <span>

#include "gui/editor/editor_window.h"

namespace quillon::gui {

struct EditorWindowEntry {
    const EditorKind* editor;
    // Creates the window and runs its load step.
    EditorWindow* (*make)(const EditorKind& editor, Shell& shell, QWidget* parent);
};

// An entry whose window edits the definition's own record type.
template <class Window>
EditorWindowEntry editorWindowEntry(const EditorOf<typename Window::Record>& editor) {
    return {&editor, [](const EditorKind& kind, Shell& shell, QWidget* parent) -> EditorWindow* {
                auto* window = new Window(static_cast<const EditorOf<typename Window::Record>&>(kind), shell, parent);
                window->load();
                return window;
            }};
}

// Every editor window, in AppletKind order.
std::span<const EditorWindowEntry> editorWindows();

}  // namespace quillon::gui

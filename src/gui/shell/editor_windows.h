// The editor windows of the program: each editor's definition with the window that edits it.
#pragma once

#include <span>

#include "gui/editor/editor_window.h"

namespace quillon::gui {

struct EditorWindowEntry {
    const EditorKind* editor = nullptr;
    // Creates the window and runs its load step.
    EditorWindow* (*make)(const EditorKind& editor, Shell& shell, QWidget* parent) = nullptr;
    // The program windows that open over this editor.
    std::span<const CompanionWindow> companions;
};

// An entry whose window edits the definition's own record type.
template <class Window>
EditorWindowEntry editorWindowEntry(const EditorOf<typename Window::Record>& editor) {
    EditorWindowEntry entry;
    entry.editor = &editor;
    entry.make = [](const EditorKind& kind, Shell& shell, QWidget* parent) -> EditorWindow* {
        auto* window = new Window(static_cast<const EditorOf<typename Window::Record>&>(kind), shell, parent);
        window->load();
        return window;
    };
    if constexpr (requires { Window::companionWindows(); }) entry.companions = Window::companionWindows();
    return entry;
}

// Every editor window, in AppletKind order.
std::span<const EditorWindowEntry> editorWindows();

}  // namespace quillon::gui

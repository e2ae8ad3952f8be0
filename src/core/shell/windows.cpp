/*
 * Answers questions about windows from two sources: a fixed table for the program's own windows
 * and the editor registry for the rest. Lookups by id or name try the table first and fall back to
 * the registry, so a new editor needs no entry here.
 */
#include "core/shell/windows.h"

#include <array>

#include "core/shell/editor_registry.h"

namespace quillon {

namespace {

// The views refer to string literals, so they stay valid for the whole run.
struct WindowInfo {
    WindowId window;
    std::string_view name;
    std::string_view helpTopic;
};

// The program's own windows; the editors are in the registry.
constexpr std::array ProgramWindows{
    WindowInfo{WindowId::QLMain, "QLMain", "main-window"},
    WindowInfo{WindowId::Intro, "Intro", "about-quillon"},
    WindowInfo{WindowId::About, "About", "about-quillon"},
    WindowInfo{WindowId::Options, "Options", "preferences"},
    WindowInfo{WindowId::Preview, "Preview", "code-preview"},
    WindowInfo{WindowId::ImgProps, "ImgProps", "image-properties"},
    WindowInfo{WindowId::AppletProps, "AppletProps", "applet-properties"},
};

// Null means the id is not in the table, which callers take as the cue to ask the registry. A
// returned pointer refers to static data and never dangles.
const WindowInfo* programWindow(WindowId window) {
    for (const WindowInfo& info : ProgramWindows)
        if (info.window == window) return &info;
    return nullptr;
}

}  // namespace

std::string_view windowName(WindowId window) {
    if (const WindowInfo* info = programWindow(window)) return info->name;
    if (const EditorKind* editor = editorKindFor(window)) return editor->windowName;
    return {};
}

std::vector<WindowId> allWindows() {
    std::vector<WindowId> windows;
    for (const WindowInfo& info : ProgramWindows) windows.push_back(info.window);
    for (const EditorKind* editor : editorKinds()) windows.push_back(editor->window);
    return windows;
}

// The match is exact, including case: "QLMain" is found, "qlmain" is not this window.
std::optional<WindowId> windowByName(std::string_view name) {
    for (const WindowInfo& info : ProgramWindows)
        if (info.name == name) return info.window;
    for (const EditorKind* editor : editorKinds())
        if (editor->windowName == name) return editor->window;
    return std::nullopt;
}

std::string_view helpTopic(WindowId window) {
    if (const WindowInfo* info = programWindow(window)) return info->helpTopic;
    if (const EditorKind* editor = editorKindFor(window)) return editor->helpTopic;
    // The dereference relies on the table keeping its QLMain entry; without that row this would
    // follow a null pointer.
    return programWindow(WindowId::QLMain)->helpTopic;
}

// The empty result lets callers such as Shell::editApplet skip the window step when no editor
// belongs to the kind.
std::optional<WindowId> editorForKind(AppletKindValue kind) {
    if (const EditorKind* editor = editorKindOf(kind)) return editor->window;
    return std::nullopt;
}

std::string_view editorCaption(WindowId window) {
    const EditorKind* editor = editorKindFor(window);
    return editor ? editor->caption : std::string_view();
}

}  // namespace quillon

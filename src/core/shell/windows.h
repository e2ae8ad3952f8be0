// The program's windows by id and name, and the applet kinds. The program's own windows are
// named here; every editor's window follows from its kind, and its name, caption and help
// section come from its definition in the editor registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/desktop/window_id.h"

namespace quillon {

// Names the editor that produced the generated code; 0 before the first hand-off. Each kind's
// value is declared in its own module (KindSwirly in core/applets/swirly.h, ...).
using AppletKindValue = std::int16_t;
inline constexpr AppletKindValue KindNone = 0;

// The windows that are not editors are named here; an editor's window is editorWindow(kind).
enum class WindowId : std::int16_t {
    QLMain,
    Intro,
    About,
    Options,
    Preview,
    ImgProps,
    AppletProps,
};

namespace window_numbers {
// Editor windows are numbered from here on, one per AppletKind value.
inline constexpr std::int16_t FirstEditor = 64;
}  // namespace window_numbers

// The window of the editor with that kind.
constexpr WindowId editorWindow(AppletKindValue kind) {
    return static_cast<WindowId>(window_numbers::FirstEditor + kind);
}

// The window's short name ("Swirly", "QLMain"), also its widget object name; empty for none.
std::string_view windowName(WindowId window);

// Every window of the program: its own windows, then the editors in AppletKind order.
std::vector<WindowId> allWindows();

// The window with that short name, if any.
std::optional<WindowId> windowByName(std::string_view name);

// The editor window a kind names; none for 0 or any value that names no editor.
std::optional<WindowId> editorForKind(AppletKindValue kind);

// The editor's window caption, or empty for a window that is not an editor.
std::string_view editorCaption(WindowId window);

// The anchor of a window's section in the help book; the main window's for a window without one.
std::string_view helpTopic(WindowId window);

}  // namespace quillon

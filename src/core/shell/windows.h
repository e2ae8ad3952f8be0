// The program's windows by id and name, and the applet kinds. The program's own windows are
// named here; every editor's window follows from its kind, and its name, caption and help
// section come from its definition in the editor registry.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/editor/kinds.h"

namespace quillon {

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

// The editors of the program, one entry per applet kind, in AppletKind order. The main window,
// the hand-off and quillon-gen all take the editors from here.
#pragma once

#include <span>
#include <string_view>

#include "core/editor/editor.h"

namespace quillon {

// Every editor, in AppletKind order.
std::span<const EditorKind* const> editorKinds();
// The editor of a window, or null.
const EditorKind* editorKindFor(WindowId window);
// The editor of an AppletKind value, or null (0 and values that name no editor).
const EditorKind* editorKindOf(AppletKindValue kind);
// The editors' windows in the order the return to the main menu unloads them.
std::span<const WindowId> editorUnloadOrder();
// The editor with that quillon-gen name, or null.
const EditorKind* editorKindNamed(std::string_view cliName);

}  // namespace quillon

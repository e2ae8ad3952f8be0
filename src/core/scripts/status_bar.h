// The status bar scroller page: one text scrolled through the browser's status line, right to
// left, over and over, by a script around it.
#pragma once

#include <string>

#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindStatusBar = 9;
inline constexpr WindowId WindowStatusBar = editorWindow(KindStatusBar);

struct StatusBarSettings {
    std::string message;  // Text1

    friend bool operator==(const StatusBarSettings&, const StatusBarSettings&) = default;
};

// The whole document: the head template, the quoted text and the tail template. Never fails.
std::string buildStatusBarPage(const StatusBarSettings& settings);

// The status bar editor: its field, its Done, its kind.
const EditorOf<StatusBarSettings>& statusBarEditor();

}  // namespace quillon

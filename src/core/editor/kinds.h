// The applet kinds and the window ids. The program's own windows are listed here; every
// editor's window follows from its kind, so an editor module names its window beside its kind.
#pragma once

#include <cstdint>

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

}  // namespace quillon

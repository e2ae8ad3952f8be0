// The fade-in/fade-out page: the page's background fades from one colour to another while it
// loads, and again when the reader leaves it.
#pragma once

#include <string>
#include <string_view>

#include "core/codegen/build_result.h"
#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindFade = 6;
inline constexpr WindowId WindowFade = editorWindow(KindFade);

// The sliders' range and start: the number of colour steps of a fade, 1 fastest.
inline constexpr int FadeSpeedMinimum = 1;
inline constexpr int FadeSpeedMaximum = 255;
inline constexpr int FadeSpeedStart = 125;
inline constexpr int FadeSpeedTicks = 16;

struct FadeSettings {
    std::string fadeInFrom;             // Text1
    std::string fadeInTo;               // Text2
    int fadeInSpeed = FadeSpeedStart;   // Slider1
    std::string fadeOutFrom;            // Text3
    std::string fadeOutTo;              // Text4
    int fadeOutSpeed = FadeSpeedStart;  // Slider2

    friend bool operator==(const FadeSettings&, const FadeSettings&) = default;
};

inline constexpr std::string_view FadeIntoMissingMessage = "Please provide a color to fade into.";
inline constexpr std::string_view FadeFromMissingMessage = "Please provide a color to fade from.";
inline constexpr std::string_view FadeOutToMissingMessage = "Please provide a color to fade out to.";

// The whole document, or the first message that refuses the colours. A fade whose two colours
// are both empty is left out.
BuildResult buildFadePage(const FadeSettings& settings);

// The fade editor: its fields, its Done, its kind.
const EditorOf<FadeSettings>& fadeEditor();

}  // namespace quillon

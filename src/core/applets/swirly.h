// The swirly text applet: its settings and its applet element.
#pragma once

#include <string>

#include "core/codegen/build_result.h"
#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindSwirly = 10;
inline constexpr WindowId WindowSwirly = editorWindow(KindSwirly);

struct SwirlySettings {
    std::string text;             // Text7
    std::string width;            // Text10
    std::string height;           // Text11
    std::string fontName;         // Combo1
    std::string fontSize;         // Text9
    std::string yLocation;        // Text2
    std::string xLocation;        // Text3
    std::string backgroundColor;  // Text1

    friend bool operator==(const SwirlySettings&, const SwirlySettings&) = default;
};

// The YLOC value used when no vertical location is given: half the height's leading number,
// shortest decimal form, one leading space unless negative (" 37.5", " .5", "-1.5").
std::string defaultYLocation(const std::string& height);

BuildResult buildSwirlyCode(const SwirlySettings& settings);

// The notice shown after Done.
std::string swirlyNotice();

// The swirly editor: its fields, its Done, its kind.
const EditorOf<SwirlySettings>& swirlyEditor();

}  // namespace quillon

// The typewriter text applet: its settings, its applet element and the help texts of its window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/codegen/build_result.h"
#include "core/codegen/choice_lists.h"
#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindTypewriter = 11;
inline constexpr WindowId WindowTyper = editorWindow(KindTypewriter);

// The window's fields; a default record is the window as it loads.
struct TypewriterSettings {
    std::string text;                     // Text16
    std::string fontName;                 // Combo1
    std::string fontSize;                 // Text19
    bool bold = false;                    // Check1
    bool italic = false;                  // Check2
    std::string textColor;                // Combo6
    std::string backgroundImage;          // Text17
    std::string backgroundColor;          // Combo4
    std::string loops{LoopList.front()};  // Combo7
    std::string width;                    // Text13
    std::string height;                   // Text12
    std::string speed;                    // Text18

    friend bool operator==(const TypewriterSettings&, const TypewriterSettings&) = default;
};

BuildResult buildTypewriterCode(const TypewriterSettings& settings);

// The notice shown after Done.
std::string typewriterNotice();

// The typewriter editor: its fields (with the typing checks of width, height, speed and font
// size), its Done, its kind.
const EditorOf<TypewriterSettings>& typewriterEditor();

struct HoverHelp {
    std::string_view control;
    std::string_view text;
};

// What the Help frame says while the pointer is over each of these controls.
inline constexpr std::array<HoverHelp, 9> TypewriterHelpTexts{{
    {"Text16", "This is the text that will be typewritten in the applet."},
    {"Label31", "This sets the color of the typewritten text."},
    {"Text19", "This sets the size of the typewritten text in the applet."},
    {"Text17", "This sets the background image of the applet.  The typewriter text will type over this image."},
    {"Label28", "This sets the color of the applet background behind the typewritten text."},
    {"Label33",
     "This controls how many times the applet will loop.  A value of zero will loop the applet indefinitely."},
    {"Text13", "This sets the width of the applet in pixels."},
    {"Text12", "This sets the height of the applet in pixels."},
    {"Text18",
     "This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a higher number "
     "(like 2000) is slower.  The default speed is 100."},
}};

}  // namespace quillon

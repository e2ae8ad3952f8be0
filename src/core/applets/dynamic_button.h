// The dynamic button applet: its settings in three states, and its applet element with the
// results of the applet and text properties dialog.
#pragma once

#include <string>
#include <string_view>

#include "core/applets/applet_props.h"
#include "core/codegen/build_result.h"
#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindDynamicButton = 5;
inline constexpr WindowId WindowDynaBut = editorWindow(KindDynamicButton);

// The window's fields; a default record is the window as it loads.
struct ButtonSettings {
    // Pointer not on the button.
    std::string normalImage;  // Text2
    std::string normalText;   // Text5
    // Pointer over the button.
    std::string overImage;  // Text6
    std::string overText;   // Text22
    std::string overSound;  // Text28
    // Button clicked.
    std::string clickImage;   // Text23
    std::string clickText;    // Text24
    std::string clickUrl;     // Text27
    std::string clickTarget;  // Combo1
    std::string clickSound;   // Text29

    // The results of the properties dialog's last OK that Done reads: those the window keeps
    // while it is used, the confirmed dialog fields' for settings given from outside. Empty sizes
    // mean the dialog was not confirmed.
    ButtonPropsResults appletProps;

    friend bool operator==(const ButtonSettings&, const ButtonSettings&) = default;
};

BuildResult buildButtonCode(const ButtonSettings& settings);

// The notice shown after Done.
std::string buttonNotice();

// The dynamic button editor: its fields, with appletProps read as the properties dialog's fields
// at its last OK (absent or null: never confirmed), its Done, its kind.
const EditorOf<ButtonSettings>& buttonEditor();

inline constexpr std::string_view ButtonPropsRequiredMessage =
    "Be sure to set the applet height and width in the applet properties.";
inline constexpr std::string_view ButtonFaceRequiredMessage = "You must enter a button image and/or button text.";

}  // namespace quillon

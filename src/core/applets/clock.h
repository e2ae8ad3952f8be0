// The clock applet: its settings, the time pattern it shows, and its applet element.
#pragma once

#include <string>
#include <string_view>

#include "core/codegen/build_result.h"
#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindClock = 4;
inline constexpr WindowId WindowClock = editorWindow(KindClock);

// The values of the two option groups; an empty text means neither option is chosen.
inline constexpr std::string_view Clock24Hour = "24";         // Option1
inline constexpr std::string_view Clock12Hour = "12";         // Option2
inline constexpr std::string_view AuthorTimezone = "author";  // Option3
inline constexpr std::string_view ReaderTimezone = "reader";  // Option4

// The window's fields; a default record is the window as it loads.
struct ClockSettings {
    std::string width;            // Text1
    std::string height;           // Text2
    std::string backgroundColor;  // Combo4
    std::string fontName;         // Combo1
    std::string fontSize;         // Text19
    std::string trailingText;     // Text3
    std::string clockType;        // Option1 "24" / Option2 "12" / neither ""
    bool showSeconds = false;     // Check1
    bool showAmPm = false;        // Check2
    bool showDate = false;        // Check3
    std::string timezoneMode;     // Option3 "author" / Option4 "reader" / neither ""
    std::string timezone;         // Text4

    friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// The TIME.DISPLAY pattern up to the text to follow the clock: optional date, hour and minute,
// optional seconds and am/pm, two spaces. The value is this, then the text as typed.
std::string timeDisplayFields(const ClockSettings& settings);

// Whether the timezone box and its caption show: only while the author's timezone is chosen.
// The box keeps its text while hidden.
bool timezoneFieldShown(const ClockSettings& settings);

BuildResult buildClockCode(const ClockSettings& settings);

// The notice shown after Done.
std::string clockNotice();

// The clock editor: its fields (the option groups as "24"/"12"/"" and "author"/"reader"/""),
// its Done, its kind.
const EditorOf<ClockSettings>& clockEditor();

inline constexpr std::string_view TimezoneRequiredMessage =
    "Enter a value for the Timezone.  For example, enter -5 for GMT -5.";

}  // namespace quillon

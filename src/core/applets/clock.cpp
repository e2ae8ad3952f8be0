/*
 * Builds the clock's applet element from its settings and registers the editor that offers it.
 * buildClockCode first refuses missing input, then prepares the attribute and pattern texts, and
 * last writes the element in one pass. generateClock joins that result with the notice, and
 * clockEditor ties it to the field table and the menu and button entries.
 */
#include "core/applets/clock.h"

#include <array>

#include "core/codegen/applet_tag.h"
#include "core/codegen/choice_lists.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"

namespace quillon {

// Each optional part brings its own separator, so leaving it out leaves no stray mark. With date
// and seconds on and am/pm off the result is "%month;/%date;/%year;    %hour;:%minute;:%second;
// "; with all three off it is "%hour;:%minute;  ".
std::string timeDisplayFields(const ClockSettings& s) {
    std::string pattern;
    if (s.showDate) pattern += "%month;/%date;/%year;    ";
    pattern += "%hour;:%minute;";
    if (s.showSeconds) pattern += ":%second;";
    if (s.showAmPm) pattern += "%AMPM;";
    pattern += "  ";
    return pattern;
}

bool timezoneFieldShown(const ClockSettings& s) { return s.timezoneMode == AuthorTimezone; }

BuildResult buildClockCode(const ClockSettings& s) {
    // The sizes are tested before the timezone, so when both are missing the author is told of the
    // sizes first. Past this line neither size is empty.
    if (s.width.empty() || s.height.empty()) return fail(std::string(SizesRequiredMessage), "Text1");
    const bool authorTimezone = s.timezoneMode == AuthorTimezone;
    // The timezone is required only in the author's mode; in the reader's mode, or with neither
    // option chosen, an empty box is accepted.
    if (authorTimezone && s.timezone.empty()) return fail(std::string(TimezoneRequiredMessage));

    const std::string height = sizeAttr(SizeAttribute::Height, s.height);
    const std::string width = sizeAttr(SizeAttribute::Width, s.width);
    const std::string documentation = documentationText();
    const std::string display = timeDisplayFields(s);
    const std::string background = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    return BuildResult(CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Timepiece.class", {height, width});
        // The clock applet reads these two lines with a lower-case " value=".
        code.param("COPYRIGHT", ClockCopyright, ParamCase::LowerValue);
        code.param("DOCUMENTATION", documentation, ParamCase::LowerValue);
        // Depends on the mode and not on the text, because the box keeps its text while hidden:
        // "-5" left there after a switch to the reader's timezone must not reach the code.
        if (authorTimezone) code.param("TIMEZONE", s.timezone);
        // Only "24" leaves this line out; "12" and the empty value of an unchosen group both write
        // it.
        if (s.clockType != Clock24Hour) code.param("24HOUR", "no");
        // Written even when no trailing text was typed; the value then ends with the pattern's two
        // spaces.
        code.param("TIME.DISPLAY", {display, s.trailingText});
        code.optionalParam("FONTNAME", s.fontName);
        code.optionalParam("FONTSIZE", s.fontSize);
        if (!s.backgroundColor.empty()) code.param("BGCOLOR", background);
        code.closeApplet();
    }));
}

std::string clockNotice() {
    return classFileNotice(
        {"Knobset.class, Timepiece.class, and Popwindow.class", true, NoticeAudience::HtmlDocument, "", {}});
}

namespace {

using C = ClockSettings;

// The values here must stay the constants that buildClockCode and timezoneFieldShown compare with,
// or a chosen option would no longer be recognised.
constexpr std::array<FieldChoice, 2> ClockTypes{{{Clock24Hour, "Option1"}, {Clock12Hour, "Option2"}}};
constexpr std::array<FieldChoice, 2> TimezoneModes{{{AuthorTimezone, "Option3"}, {ReaderTimezone, "Option4"}}};

const std::array<Field<C>, 12> ClockFields{
    textField("width", "Text1", &C::width),
    textField("height", "Text2", &C::height),
    textField("backgroundColor", "Combo4", &C::backgroundColor),
    textField("fontName", "Combo1", &C::fontName),
    textField("fontSize", "Text19", &C::fontSize),
    textField("trailingText", "Text3", &C::trailingText),
    optionsField("clockType", ClockTypes, &C::clockType),
    checkField("showSeconds", "Check1", &C::showSeconds),
    checkField("showAmPm", "Check2", &C::showAmPm),
    checkField("showDate", "Check3", &C::showDate),
    optionsField("timezoneMode", TimezoneModes, &C::timezoneMode),
    textField("timezone", "Text4", &C::timezone),
};

// The notice is made whether or not the build succeeded, so a failed result carries it too.
Generated generateClock(const C& settings) { return {buildClockCode(settings), clockNotice(), {}}; }

}  // namespace

const EditorOf<ClockSettings>& clockEditor() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const EditorOf<ClockSettings> editor({
        .identity =
            {
                .kind = KindClock,
                .windowName = "Clock",
                .caption = "Clock Applet",
                .helpTopic = "clock",
                .button = {.rank = 9,
                           .control = "SSCommand8",
                           .title = "Clock Applet",
                           .description = "Create a working clock on your Web page that tells the date and time."},
                .menuEntry = {.rank = 4, .control = "mnuAppletsClock", .caption = "&Clock..."},
                .picture = "clock.svg",
                .unloadRank = 4,
                .cliName = "clock",
                .description = "Clock applet",
            },
        .fields = ClockFields,
        .generate = generateClock,
    });
    return editor;
}

}  // namespace quillon

/*
 * Checks the HTML that buildClockCode writes for a clock applet, character for character, and the
 * messages it gives when it refuses. Most tests start from sized(), which fills in just a width
 * and a height, then change a few fields and build the code. The expected text is put together
 * from Head, the lines a case is about, and Close. Head holds the sizes 150 and 30, so a case
 * compared against it has to leave the sizes of sized() alone. Two smaller tests cover the rule
 * that shows the timezone field and the notice about the class files.
 */
#include "core/applets/clock.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/codegen/notices.h"

namespace quillon {
namespace {

// Width 150, height 30, everything else as the window loads.
ClockSettings sized() {
    ClockSettings s;
    s.width = "150";
    s.height = "30";
    return s;
}

// The value goes between the double quotes unchanged, with no escaping, so quotes and line breaks
// in a trailing text are expected raw in the code.
std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

// Spelled out rather than built with line(), because these two parameters have a lower-case
// "value=" where line() writes "VALUE=", and the comparisons are exact.
const std::string Head =
    "<APPLET CODE=Timepiece.class HEIGHT=30 WIDTH=150>\r\n"
    "<PARAM NAME=COPYRIGHT value=\"" +
    std::string(ClockCopyright) +
    "\">\r\n"
    "<PARAM NAME=DOCUMENTATION value=\"Documentation found at: " +
    std::string(DocumentationAddress) + "\">\r\n";
// Expected unless the clock type is "24". A 24-hour clock is marked by leaving this line out, not
// by writing another value.
const std::string No24 = line("24HOUR", "no");
const std::string Close = "</APPLET>\r\n";

TEST(Clock, SizesOnlyGiveTheFixedLinesA12HourClockAndTheBarePattern) {
    // No clock type is set here and the 24HOUR line is still expected, so an unset type counts as
    // 12 hours. The pattern ends in two spaces even though no text follows it.
    const BuildResult result = buildClockCode(sized());
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.value(), Head + No24 + line("TIME.DISPLAY", "%hour;:%minute;  ") + Close);
}

TEST(Clock, EveryLineInItsPlaceWithEveryCondition) {
    struct Case {
        const char* name;
        std::function<void(ClockSettings&)> change;
        std::string body;  // the lines between DOCUMENTATION and the closing line
    };
    const Case cases[] = {
        {"24 hour clock, seconds and date",
         [](auto& s) {
             s.clockType = "24";
             // The date goes in front of the time with four spaces between them, while the seconds
             // join the minutes with a colon.
             s.showSeconds = s.showDate = true;
         },
         line("TIME.DISPLAY", "%month;/%date;/%year;    %hour;:%minute;:%second;  ")},
        {"12 hour clock, am/pm and a text to follow",
         [](auto& s) {
             s.clockType = "12";
             // The am/pm mark follows the minutes with no space. The two spaces come after it, and
             // then the trailing text.
             s.showAmPm = true;
             s.trailingText = "EST";
         },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;%AMPM;  EST")},
        {"seconds and am/pm together", [](auto& s) { s.showSeconds = s.showAmPm = true; },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;:%second;%AMPM;  ")},
        {"author's timezone stands before 24HOUR",
         [](auto& s) {
             s.timezoneMode = "author";
             s.timezone = "-5";
         },
         line("TIMEZONE", "-5") + No24 + line("TIME.DISPLAY", "%hour;:%minute;  ")},
        {"author's timezone is written as typed",
         [](auto& s) {
             s.timezoneMode = "author";
             // The spaces around the value must survive: the timezone is neither trimmed nor
             // checked as a number.
             s.timezone = " GMT+1 ";
             s.clockType = "24";
         },
         line("TIMEZONE", " GMT+1 ") + line("TIME.DISPLAY", "%hour;:%minute;  ")},
        {"reader's timezone leaves a typed timezone out",
         [](auto& s) {
             s.timezoneMode = "reader";
             // The typed value stays in the settings but is not written, since the mode alone
             // decides whether the TIMEZONE line appears.
             s.timezone = "-5";
         },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;  ")},
        {"no timezone option leaves a typed timezone out", [](auto& s) { s.timezone = "-5"; },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;  ")},
        {"font, size and a colour from the list",
         [](auto& s) {
             s.fontName = "Courier";
             s.fontSize = "12";
             // An entry from the list carries a name, a dash and padding in front of the numbers,
             // and just the numbers may reach the code: "0,255,255". A picked colour such as
             // "18,52,86" has no name and comes out as it is.
             s.backgroundColor = "Cyan  -                0,255,255";
         },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;  ") + line("FONTNAME", "Courier") + line("FONTSIZE", "12") +
             line("BGCOLOR", "0,255,255")},
        {"picked colour", [](auto& s) { s.backgroundColor = "18,52,86"; },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;  ") + line("BGCOLOR", "18,52,86")},
        {"fields of spaces are not empty",
         [](auto& s) {
             s.fontName = " ";
             s.fontSize = " ";
             // Three spaces count as a filled field, so the BGCOLOR line is written, but no
             // numbers are left in it and its value comes out empty.
             s.backgroundColor = "   ";
         },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;  ") + line("FONTNAME", " ") + line("FONTSIZE", " ") +
             line("BGCOLOR", "")},
        {"text to follow kept with its quotes and line breaks", [](auto& s) { s.trailingText = "\"a\"\r\n<b>"; },
         No24 + line("TIME.DISPLAY", "%hour;:%minute;  \"a\"\r\n<b>")},
        {"everything",
         [](auto& s) {
             // With all these parts on at once, the case fixes their order: timezone, 24HOUR,
             // display pattern, font name, font size, background colour.
             s.clockType = "12";
             s.showSeconds = s.showAmPm = s.showDate = true;
             s.trailingText = "local";
             s.timezoneMode = "author";
             s.timezone = "+1";
             s.fontName = "Arial";
             s.fontSize = "10";
             s.backgroundColor = "White  -               255,255,255";
         },
         line("TIMEZONE", "+1") + No24 +
             line("TIME.DISPLAY", "%month;/%date;/%year;    %hour;:%minute;:%second;%AMPM;  local") +
             line("FONTNAME", "Arial") + line("FONTSIZE", "10") + line("BGCOLOR", "255,255,255")},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so nothing set by one case reaches the next.
        ClockSettings s = sized();
        c.change(s);
        const BuildResult result = buildClockCode(s);
        // An ASSERT, because a refused build has no code to compare on the next line. It also ends
        // the test, so the cases after a refused one are not run.
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.message();
        EXPECT_EQ(result.value(), Head + c.body + Close) << c.name;
    }
}

TEST(Clock, SizesAreWrittenHeightFirstAsTyped) {
    ClockSettings s = sized();
    // Sizes are not checked as numbers: a percentage and a zero both pass and are written as
    // typed. The test compares the opening line alone, as Head would not match these sizes.
    s.width = "50%";
    s.height = "0";
    const BuildResult result = buildClockCode(s);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value().starts_with("<APPLET CODE=Timepiece.class HEIGHT=0 WIDTH=50%>\r\n")) << result.value();
}

TEST(Clock, RefusalsInOrderAndOnlyTheSizeMessageMovesTheFocus) {
    struct Case {
        const char* name;
        std::function<void(ClockSettings&)> change;
        std::string_view message;
        // The name of the control that gets the focus, or empty when the message leaves the focus
        // where it is. An empty width and an empty height both name "Text1".
        std::string_view focus;
    };
    const std::string_view sizes = "Applet width and height properties are required.  Please enter them.";
    const std::string_view timezone = "Enter a value for the Timezone.  For example, enter -5 for GMT -5.";
    const Case cases[] = {
        {"height empty", [](auto& s) { s.height = ""; }, sizes, "Text1"},
        {"width empty", [](auto& s) { s.width = ""; }, sizes, "Text1"},
        {"sizes come before the timezone",
         [](auto& s) {
             // Both the height and the timezone are missing here, and just the message about the
             // sizes is expected, so the sizes must be checked first.
             s.height = "";
             s.timezoneMode = "author";
         },
         sizes, "Text1"},
        {"author's timezone empty", [](auto& s) { s.timezoneMode = "author"; }, timezone, ""},
    };
    for (const Case& c : cases) {
        ClockSettings s = sized();
        c.change(s);
        const BuildResult result = buildClockCode(s);
        EXPECT_EQ(result.message(), c.message) << c.name;
        EXPECT_EQ(result.problem().focus, c.focus) << c.name;
        EXPECT_FALSE(result.ok()) << c.name;
    }
}

TEST(Clock, TimezoneFieldShowsOnlyForTheAuthorsTimezone) {
    // With no mode chosen the field stays hidden. This agrees with the build, which writes a typed
    // timezone for "author" and for no other mode tried here.
    ClockSettings s;
    EXPECT_FALSE(timezoneFieldShown(s));
    s.timezoneMode = "author";
    EXPECT_TRUE(timezoneFieldShown(s));
    s.timezoneMode = "reader";
    EXPECT_FALSE(timezoneFieldShown(s));
}

TEST(Clock, NoticeNamesTheThreeClassFiles) {
    EXPECT_EQ(clockNotice(),
              "You will need to include the Knobset.class, Timepiece.class, and Popwindow.class files with your "
              "HTML document in order for this applet to run.");
}

}  // namespace
}  // namespace quillon

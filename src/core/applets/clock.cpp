#include "core/applets/clock.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/choice_lists.h"
#include "core/codegen/notices.h"

namespace quillon {

namespace {

// The clock applet reads its COPYRIGHT and DOCUMENTATION lines with a lower-case " value=".
std::string lowerValueLine(std::string_view name, std::string_view value) {
    std::string line = "<PARAM NAME=";
    line += name;
    line += " value=\"";
    line += value;
    line += "\">";
    line += CRLF;
    return line;
}

}  // namespace

std::string timeDisplayFormat(const ClockSettings& s) {
    std::string pattern;
    if (s.showDate) pattern += "%month;/%date;/%year;    ";
    pattern += "%hour;:%minute;";
    if (s.showSeconds) pattern += ":%second;";
    if (s.showAmPm) pattern += "%AMPM;";
    pattern += "  ";
    pattern += s.trailingText;
    return pattern;
}

bool timezoneFieldShown(const ClockSettings& s) { return s.timezoneMode == AuthorTimezone; }

BuildResult buildClockCode(const ClockSettings& s) {
    if (s.width.empty() || s.height.empty()) return BuildResult::failure(std::string(SizesRequiredMessage), "Text1");
    const bool authorTimezone = s.timezoneMode == AuthorTimezone;
    if (authorTimezone && s.timezone.empty()) return BuildResult::failure(std::string(TimezoneRequiredMessage));

    std::string code = appletOpenLine("Timepiece.class", " HEIGHT=" + s.height + " WIDTH=" + s.width);
    code += lowerValueLine("COPYRIGHT", ClockCopyright);
    code += lowerValueLine("DOCUMENTATION", documentationText());
    if (authorTimezone) code += paramLine("TIMEZONE", s.timezone);
    if (s.clockType != Clock24Hour) code += paramLine("24HOUR", "no");
    code += paramLine("TIME.DISPLAY", timeDisplayFormat(s));
    if (!s.fontName.empty()) code += paramLine("FONTNAME", s.fontName);
    if (!s.fontSize.empty()) code += paramLine("FONTSIZE", s.fontSize);
    if (!s.backgroundColor.empty()) code += paramLine("BGCOLOR", colorValue(s.backgroundColor));
    code += AppletCloseLine;
    return BuildResult::success(std::move(code));
}

std::string clockNotice() { return classFileNotice(NoticeFor::Clock); }

}  // namespace quillon

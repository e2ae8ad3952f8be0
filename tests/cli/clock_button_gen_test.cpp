// quillon-gen clock and button: the option groups as strings, and the applet properties as a
// nested object standing for the dialog's fields at its last OK.
#include "cli/cli.h"
#include "gen_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/applets/clock.h"
#include "core/applets/dynamic_button.h"

namespace quillon::cli {
namespace {

// The same settings are given twice, once as JSON and once as a ClockSettings filled in by hand,
// so comparing with buildClockCode tests that the JSON fields reach their members, not what the
// generator makes of them.
TEST(QuillonGenClock, OptionGroupsAndChecksReachTheGenerator) {
    const GenRun run = gen({"clock", "-"}, R"({"width":"150","height":"30","clockType":"12","showAmPm":true,
        "showDate":true,"timezoneMode":"author","timezone":"-5","trailingText":"EST","backgroundColor":"0,0,128"})");
    ClockSettings s;
    s.width = "150";
    s.height = "30";
    s.clockType = "12";
    s.showAmPm = s.showDate = true;
    s.timezoneMode = "author";
    s.timezone = "-5";
    s.trailingText = "EST";
    s.backgroundColor = "0,0,128";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildClockCode(s).value());
    // Pins two lines literally, because the comparison above would still pass if both sides were
    // wrong alike: clockType "12" must give 24HOUR "no", directly after the TIMEZONE line and its
    // CRLF.
    EXPECT_NE(run.out.find("<PARAM NAME=TIMEZONE VALUE=\"-5\">\r\n<PARAM NAME=24HOUR VALUE=\"no\">"),
              std::string::npos);
    EXPECT_EQ(run.err, clockNotice() + "\n");
}

TEST(QuillonGenClock, AbsentOptionsAreNeitherChosen) {
    // A timezone is given but no timezoneMode, so the value must be dropped: no TIMEZONE line
    // appears, while a 24HOUR line is written even though no clockType was chosen.
    const GenRun run = gen({"clock", "-"}, R"({"width":"150","height":"30","timezone":"-5"})");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("24HOUR"), std::string::npos);
    EXPECT_EQ(run.out.find("TIMEZONE"), std::string::npos);
}

TEST(QuillonGenClock, RefusalsAndWrongShapes) {
    // The author mode needs a timezone. Leaving it out is a refusal, not a usage error: status 1,
    // no code, and the bare message without a program name before it.
    GenRun run = gen({"clock", "-"}, R"({"width":"150","height":"30","timezoneMode":"author"})");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Enter a value for the Timezone.  For example, enter -5 for GMT -5.\n");

    // Two strings that are no option of their group, then a number where a string belongs and a
    // string where a boolean belongs. All of them end in status 2, unlike the refusal above.
    for (const char* settings : {R"({"clockType":"24 hour"})", R"({"timezoneMode":"Option3"})", R"({"clockType":24})",
                                 R"({"showDate":"yes"})"}) {
        run = gen({"clock", "-"}, settings);
        EXPECT_EQ(run.status, 2) << settings;
        EXPECT_EQ(run.out, "") << settings;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << settings;
    }
}

TEST(QuillonGenButton, AppletPropsObjectIsAppliedAsTheDialogsOk) {
    // The empty verticalAlign has no counterpart in the props built below, so the test also
    // requires that "" gives the same code as a field left alone. The run of spaces in textColor
    // must arrive unchanged.
    const GenRun run = gen({"button", "-"}, R"({"normalImage":"a.gif","clickUrl":"next.html","clickTarget":"_Top",
        "appletProps":{"width":"120","height":"40","fontName":"Arial","horizontalAlign":"center","verticalAlign":"",
        "textColor":"White  -               255,255,255"}})");
    ButtonSettings s;
    s.normalImage = "a.gif";
    s.clickUrl = "next.html";
    s.clickTarget = "_Top";
    ButtonPropsSettings props;
    props.width = "120";
    props.height = "40";
    props.fontName = "Arial";
    props.horizontalAlign = "center";
    props.textColor = "White  -               255,255,255";
    // The nested object is not copied field by field into the settings: it passes through
    // buttonPropsResults, and the expected value has to take the same route.
    s.appletProps = buttonPropsResults(props);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildButtonCode(s).value());
    EXPECT_TRUE(run.out.starts_with("<APPLET CODE=Hoverknob.class HEIGHT=40 WIDTH=120>\r\n")) << run.out;
    EXPECT_EQ(run.err, buttonNotice() + "\n");
}

TEST(QuillonGenButton, AbsentOrNullAppletPropsIsTheDialogNeverConfirmed) {
    // A missing key and an explicit null must act alike: no size was ever confirmed, so the
    // generator refuses with status 1.
    for (const char* settings : {R"({"normalText":"Go"})", R"({"normalText":"Go","appletProps":null})"}) {
        const GenRun run = gen({"button", "-"}, settings);
        EXPECT_EQ(run.status, 1) << settings;
        EXPECT_EQ(run.err, "Be sure to set the applet height and width in the applet properties.\n") << settings;
    }
    // An empty object differs from null: it counts as a dialog confirmed with its starting fields,
    // which supply the 100 by 100 size.
    const GenRun run = gen({"button", "-"}, R"({"normalText":"Go","appletProps":{}})");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("<APPLET CODE=Hoverknob.class HEIGHT=100 WIDTH=100>\r\n"));
}

TEST(QuillonGenButton, AppletPropsThatDoNotFitAreUsageErrors) {
    // Each pair holds the settings and the name the message must contain. A bad inner field is
    // named itself; when the value is no object at all, the name is appletProps.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"appletProps":{"horizontalAlign":"middle"}})", "horizontalAlign"},
        {R"({"appletProps":{"verticalAlign":"left"}})", "verticalAlign"},
        {R"({"appletProps":{"colour":"red"}})", "colour"},
        {R"({"appletProps":{"width":120}})", "width"},
        {R"({"appletProps":"120x40"})", "appletProps"},
        {R"({"appletProps":[]})", "appletProps"},
    };
    for (const auto& [settings, named] : cases) {
        const GenRun run = gen({"button", "-"}, settings);
        EXPECT_EQ(run.status, 2) << settings;
        EXPECT_EQ(run.out, "") << settings;
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << settings;
    }
}

}  // namespace
}  // namespace quillon::cli

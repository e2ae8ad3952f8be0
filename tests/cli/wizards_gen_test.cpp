/*
 * Checks the animation-wizard and billboard kinds of the generator command, from JSON settings to
 * applet code. The expected code comes from the core builders, fed with a settings struct filled
 * by hand, so a difference points to how the command reads and maps the JSON. Some applet
 * parameters are also searched for as literal text, which would catch a change that alters both
 * sides alike. Failing runs are told apart by status: 1 with the wizard's message, 2 with one line
 * that names the faulty field.
 */
#include "cli/cli.h"
#include "gen_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/animation/anim_wizard.h"
#include "core/animation/billboard_wizard.h"

namespace quillon::cli {
namespace {

TEST(WizardsGen, AnimationWizardStartsFromTheWindowAsItOpens) {
    const GenRun run = gen({"animation-wizard", "-"},
                           R"({"images":["a.gif","b.gif"],"width":"100","height":"50","soundFile":"s.au"})");
    // Fields not set here keep the defaults of the struct, so a setting left out of the JSON must
    // come out as the struct leaves it.
    AnimWizardSettings expected;
    expected.images = {"a.gif", "b.gif"};
    expected.width = "100";
    expected.height = "50";
    expected.soundFile = "s.au";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildAnimWizardCode(expected).value());
    EXPECT_NE(run.out.find("<PARAM NAME=CYCLES VALUE=\"0\">"), std::string::npos) << "loops as the window opens";
    EXPECT_EQ(run.out.find("URLS"), std::string::npos) << "the link as the window opens";
    EXPECT_EQ(run.err, animWizardNotice() + "\n");
}

TEST(WizardsGen, BillboardImageSettingsAreOneForwardPassThroughPageTwo) {
    // Keys in any order: the entries are read before the images here.
    const GenRun run = gen({"billboard", "-", "--quiet"},
                           R"j({"imageSettings":[)j"
                           R"j({"url":"http://x/","target":"_Top","direction":"From left to right"},)j"
                           R"j({"url":"http://","direction":"scroll(8)"}],)j"
                           R"j("images":["a.gif","b.gif","c.gif"],"width":"200","height":"100","delaySeconds":"2"})j");
    BillboardSettings expected;
    expected.images = {"a.gif", "b.gif", "c.gif"};
    // A code typed on a position never stored leaves it without a direction; the missing third
    // entry is an image passed untouched.
    expected.imageSettings = {{"http://x/", "_Top", "scroll(8)"}, {"", "", ""}, {"", "", "scroll(2)"}};
    expected.width = "200";
    expected.height = "100";
    expected.delaySeconds = "2";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, buildBillboardCode(expected).value());
    EXPECT_NE(run.out.find("<PARAM NAME=TRANSITIONS VALUE=\"scroll(8)||scroll(2)\">"), std::string::npos);
    // With --quiet a successful run writes nothing here, unlike the animation run above, which
    // ends with its notice.
    EXPECT_EQ(run.err, "");
}

TEST(WizardsGen, RefusalsAndUsageErrors) {
    struct Case {
        const char* kind;
        const char* settings;
        int status;
        std::string err;  // the whole message for a refusal, the field named for a usage error
    };
    // Two entries for one image are refused in either key order, so the count must hold even when
    // the entries are read before the images. Entry numbers in the messages start at 1. A bad url
    // ahead of an unknown link is the one reported, and an unknown link that holds a list is
    // reported as unknown, not for its value.
    const Case cases[] = {
        {"animation-wizard", R"({"width":"1","height":"1"})", 1,
         "You must enter an image into the Animation Image List.\n"},
        {"animation-wizard", R"({"images":["a.gif"],"width":"1"})", 1,
         "Applet width and height properties are required.  Please enter them.\n"},
        {"animation-wizard", R"({"images":[{"imageFile":"a.gif"}]})", 2, "'images'"},
        {"billboard", R"({"width":"1","height":"1"})", 1, "You must enter an image into the Billboard Image List.\n"},
        {"billboard", R"({"images":["a.gif"],"height":"1"})", 1,
         "Applet width and height properties are required.  Please enter them.\n"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{},{}]})", 2, "'imageSettings'"},
        {"billboard", R"({"imageSettings":[{},{}],"images":["a.gif"]})", 2, "'imageSettings'"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":{}})", 2, "'imageSettings'"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":["http://x"]})", 2, "'imageSettings'"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{"link":"x"}]})", 2, "'imageSettings'"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{"url":null}]})", 2,
         "'imageSettings' entry 1 key 'url' must be a string"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{},7,{}]})", 2,
         "'imageSettings' entry 2 must be an object"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{"url":[],"link":"x"}]})", 2,
         "'imageSettings' entry 1 key 'url' must be a string"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{"link":[],"url":"x"}]})", 2,
         "'imageSettings' entry 1 has an unknown key 'link'"},
        {"animation-wizard", R"({"images":["a.gif",null,"b.gif"]})", 2, "'images' must be an array of strings"},
        // Line breaks that no one-line box can hold.
        {"animation-wizard", R"({"images":["a.gif","b\n.gif"]})", 2, "'images' entry 2 must be one line"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{"url":"x\r"}]})", 2, "must be one line"},
        {"billboard", R"({"images":["a.gif"],"width":"1\r\n2"})", 2, "'width' must be one line"},
    };
    for (const Case& c : cases) {
        const GenRun run = gen({c.kind, "-"}, c.settings);
        EXPECT_EQ(run.status, c.status) << c.settings;
        EXPECT_EQ(run.out, "") << c.settings;
        // A refusal is compared whole; for a usage error it is enough that the line contains the
        // named part.
        if (c.status == 1) {
            EXPECT_EQ(run.err, c.err) << c.settings;
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
            // The first line break must also be the last character, which makes the message
            // exactly one line. An empty text, where both sides would equal npos, already fails
            // the search above.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
}

TEST(WizardsGen, ListShowsBothKindsWithTheirFields) {
    const GenRun run = gen({"--list"});
    ASSERT_EQ(run.status, 0);
    for (const char* text : {"animation-wizard", "billboard", "imageSettings", "delaySeconds", "frameDelay"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace quillon::cli

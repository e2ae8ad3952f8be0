/*
 * Compares the applet code from buildAnimWizardCode with hand-built text, and checks the notice
 * and the page turning of AnimWizardForm. Expected text is put together from line() for one PARAM
 * row, Fixed for the rows right after the opening tag, and Close for the end. The build tests
 * start from oneImage() and change fields on it, so a difference in the output can be traced to
 * the changed field. The form test passes build results to refused(), where the kind of refusal
 * decides whether the form stays on its page or goes back to page one.
 */
#include "core/animation/anim_wizard.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/codegen/notices.h"
#include "wizard_refusals.h"

namespace quillon {
namespace {

// The name goes in bare, the value in double quotes, and CR LF ends the row. Nothing is escaped,
// so callers pass the value exactly as it should appear in the code.
std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

// Kept as one string, so the order of these three rows is checked along with their text.
const std::string Fixed = line("COPYRIGHT", AnimationCopyright) +
                          line("DOCUMENTATION", "Documentation found at: " + std::string(DocumentationAddress)) +
                          line("SOUNDACTIVATIONS", "auto");
const std::string Close = "</APPLET>\r\n";

// One image a.gif, width 100, height 50, everything else as the window opens.
AnimWizardSettings oneImage() {
    // The fields left alone still show in the code as PAUSES 100, TRANSITIONS overwrite and CYCLES
    // 0; the other optional rows and ALIGN stay out.
    AnimWizardSettings s;
    s.images = {"a.gif"};
    s.width = "100";
    s.height = "50";
    return s;
}

TEST(AnimWizard, UntouchedFieldsLeaveTheOptionalLinesOut) {
    const BuildResult result = buildAnimWizardCode(oneImage());
    ASSERT_TRUE(result.ok()) << result.message();
    // Comparing the whole text also proves that no SOUNDS, URLS, TARGETS or BGCOLORS row slipped
    // in.
    EXPECT_EQ(result.value(), "<APPLET CODE=Reelmotion WIDTH=100 HEIGHT=50>\r\n" + Fixed + line("FRAMES", "a.gif") +
                                  line("PAUSES", "100") + line("TRANSITIONS", "overwrite") + line("CYCLES", "0") +
                                  Close);
}

TEST(AnimWizard, EveryLineInItsPlaceWithEveryField) {
    AnimWizardSettings s = oneImage();
    // The repeated a.gif must survive: FRAMES keeps the order and the duplicates, joined by bars.
    s.images = {"a.gif", "b.jpg", "a.gif"};
    s.frameDelay = "250";
    s.linkUrl = "http://example.org/";
    s.linkTarget = "_Blank";
    // One sound for three images: the first entry takes it and the other two are filled with null,
    // giving s.au|null|null.
    s.soundFile = "s.au";
    s.alignment = "Bottom(Default)";
    // The words after the count must not reach the code; this becomes CYCLES 3.
    s.loops = "3 times";
    // The colour name, the dash and the padding are dropped, leaving 255,255,255.
    s.backgroundColor = "White  -               255,255,255";
    EXPECT_EQ(buildAnimWizardCode(s).value(), "<APPLET CODE=Reelmotion WIDTH=100 HEIGHT=50 ALIGN=Bottom(Default)>\r\n" +
                                                  Fixed + line("FRAMES", "a.gif|b.jpg|a.gif") + line("PAUSES", "250") +
                                                  line("SOUNDS", "s.au|null|null") + line("TRANSITIONS", "overwrite") +
                                                  line("URLS", "http://example.org/") + line("TARGETS", "_Blank") +
                                                  line("CYCLES", "3") + line("BGCOLORS", "255,255,255") + Close);
}

// Each case changes the one-image settings and names the line it expects in place of the
// untouched one (or the line that appears).
TEST(AnimWizard, FieldValuesAndConditions) {
    // An empty expectedInside or absent switches that check off. Searching for an empty text
    // succeeds at position 0, so without the tests in the loop an empty absent would fail its
    // case.
    struct Case {
        const char* name;
        std::function<void(AnimWizardSettings&)> change;
        std::string expectedInside;  // a line the code must hold
        std::string absent;          // a text the code must not hold
    };
    // The absent texts are bare row names, so a row is caught whatever value it carries.
    const Case cases[] = {
        {"delay that is no number is written unchanged", [](auto& s) { s.frameDelay = "slow"; }, line("PAUSES", "slow"),
         ""},
        {"link left as http:// writes no URLS", [](auto& s) { s.linkUrl = "http://"; }, "", "URLS"},
        {"emptied link writes no URLS", [](auto& s) { s.linkUrl.clear(); }, "", "URLS"},
        {"link with blanks around http:// is a link", [](auto& s) { s.linkUrl = "http:// "; }, line("URLS", "http:// "),
         ""},
        {"target without a link still writes TARGETS", [](auto& s) { s.linkTarget = "main"; }, line("TARGETS", "main"),
         "URLS"},
        {"one image with a sound has no null", [](auto& s) { s.soundFile = "s.au"; }, line("SOUNDS", "s.au"), "null"},
        {"loops 10 times", [](auto& s) { s.loops = "10 times"; }, line("CYCLES", "10"), ""},
        {"loops typed 125 keep two characters", [](auto& s) { s.loops = "125"; }, line("CYCLES", "12"), ""},
        {"empty loops writes no CYCLES", [](auto& s) { s.loops.clear(); }, "", "CYCLES"},
        {"colour item Black", [](auto& s) { s.backgroundColor = "Black  -               0,0,0"; },
         line("BGCOLORS", "0,0,0"), ""},
        {"picked colour used whole", [](auto& s) { s.backgroundColor = "12,34,56"; }, line("BGCOLORS", "12,34,56"), ""},
        {"colour of blanks only is written empty", [](auto& s) { s.backgroundColor = "   "; }, line("BGCOLORS", ""),
         ""},
        {"alignment written as typed", [](auto& s) { s.alignment = "left"; },
         "<APPLET CODE=Reelmotion WIDTH=100 HEIGHT=50 ALIGN=left>\r\n", ""},
    };
    for (const Case& c : cases) {
        // Fresh settings for each case, so changes do not add up from one case to the next.
        AnimWizardSettings s = oneImage();
        c.change(s);
        const BuildResult result = buildAnimWizardCode(s);
        // Has to stop the test here, because value() is read right after.
        ASSERT_TRUE(result.ok()) << c.name;
        if (!c.expectedInside.empty()) {
            EXPECT_NE(result.value().find(c.expectedInside), std::string::npos) << c.name;
        }
        if (!c.absent.empty()) {
            EXPECT_EQ(result.value().find(c.absent), std::string::npos) << c.name;
        }
    }
}

TEST(AnimWizard, RefusalsInOrderWithTheirFocus) {
    // oneImage() builds without a refusal, so the starting settings bring none of their own.
    testing::expectWizardRefusals(oneImage(), buildAnimWizardCode,
                                  "You must enter an image into the Animation Image List.");
}

TEST(AnimWizard, NoticeNamesTheClassFileAndTheSoundFiles) {
    // Exact comparison: CR LF pairs part the paragraphs, and WarningA must come last with nothing
    // after it.
    EXPECT_EQ(animWizardNotice(),
              "You will need to include the Reelmotion.class file with your Web page in order for this applet to "
              "run.\r\n\r\n"
              "All images, sound files, the HTML file with the animation applet HTML code and the Reelmotion.class "
              "file MUST reside in the same directory!\r\n\r\n" +
                  std::string(WarningA));
}

TEST(AnimWizard, PagesTurnWithoutTestingAndAMissingListBringsPageOneBack) {
    // The page number stays within 1 to 3: previous() on page 1 and next() on page 3 change
    // nothing. Neither call takes settings, so no unfilled field can hold up a turn.
    AnimWizardForm form;
    EXPECT_EQ(form.page(), 1);
    EXPECT_EQ(form.title(), "Choose Animation Images");
    EXPECT_FALSE(form.showsDone());
    form.previous();
    EXPECT_EQ(form.page(), 1);
    form.next();
    EXPECT_EQ(form.title(), "Set Animation Properties");
    EXPECT_EQ(form.instruction(),
              "Set the following properties for your animation.  These aren't required settings, but they will "
              "help to enhance the animation.");
    form.next();
    EXPECT_EQ(form.page(), 3);
    EXPECT_TRUE(form.showsDone());
    form.next();
    EXPECT_EQ(form.page(), 3);

    AnimWizardSettings s = oneImage();
    // The width stays empty for the second refusal too. With both the size and the list missing
    // the form still goes to page one, so the missing list takes precedence.
    s.width.clear();
    form.refused(buildAnimWizardCode(s));
    EXPECT_EQ(form.page(), 3) << "a missing size keeps the page";
    s.images.clear();
    form.refused(buildAnimWizardCode(s));
    EXPECT_EQ(form.page(), 1);
    EXPECT_EQ(form.title(), "Choose Animation Images");
}

}  // namespace
}  // namespace quillon

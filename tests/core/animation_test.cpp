/*
 * Pins down, character for character, the applet markup that buildAnimationCode makes from an
 * AnimationSettings, together with the refusals, the notice and the image table that go with it.
 * The generator tests start from sized(), which gives a complete 300 by 200 animation, and then
 * change a few fields before the call. joinAnimationColumns is also called on its own, so an error
 * in joining the rows can be told apart from one in the lines around them. The AnimationImages
 * table is edited in place and then compared with a plain vector of rows.
 */
#include "core/animation/animation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillon {
namespace {

// These lines stand directly after the opening APPLET line in both full-output tests. They do not
// depend on the settings, so a changed fixed line in the generator has to be matched here once.
const std::string Head =
    "<PARAM NAME=COPYRIGHT VALUE=\"Reelmotion animation applet, Copyright (c) 2026 Quillon\">\r\n"
    "<PARAM NAME=DOCUMENTATION VALUE=\"Documentation found at: https://www.quillon.example/docs/applets.html\">\r\n"
    "<PARAM NAME=SOUNDACTIVATIONS VALUE=\"auto\">\r\n";

// Leaves loops and backgroundColor at their defaults. The default loops text is not empty: it
// yields a CYCLES line with 0, whereas assigning an empty string makes that line disappear.
AnimationSettings sized(const std::vector<AnimationImage>& rows) {
    AnimationSettings s;
    s.width = "300";
    s.height = "200";
    for (const AnimationImage& row : rows) s.images.push_back(row);
    return s;
}

// An empty property is written as a placeholder, not as an empty piece: 100 for the pause, null
// for the sound, the transition and the address. With the default colour there is no BGCOLORS
// line.
TEST(AnimationCode, OneImageWithoutPropertiesGivesThePlaceholders) {
    AnimationSettings s = sized({{.imageFile = "a.gif"}});
    EXPECT_EQ(buildAnimationCode(s), "<APPLET CODE=Reelmotion WIDTH=300 HEIGHT=200>\r\n" + Head +
                                         "<PARAM NAME=FRAMES VALUE=\"a.gif\">\r\n"
                                         "<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
                                         "<PARAM NAME=SOUNDS VALUE=\"null\">\r\n"
                                         "<PARAM NAME=TRANSITIONS VALUE=\"null\">\r\n"
                                         "<PARAM NAME=URLS VALUE=\"null\">\r\n"
                                         "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                                         "</APPLET>\r\n");
}

// The second row has no image, and the image name has no placeholder, so FRAMES holds an empty
// piece between two bars. Two rows ask for Random, yet the TRANSITIONLIST line is written once,
// ahead of TRANSITIONS. The quote in a pause and the bar in an address come out as typed.
TEST(AnimationCode, EveryElementInItsPlace) {
    AnimationSettings s = sized({
        {"a.gif", "", "Random", "", "a.au"},
        {"", "-1", "slidein(3)", "http://x|y", ""},
        {"c.jpg", "2\"0", "Random", "", ""},
    });
    // The generator copies the sizes without reading them as numbers, so letters and a single
    // space reach the tag unchanged.
    s.width = "abc";
    s.height = " ";
    s.loops = "10 times";
    s.backgroundColor = "Red  -                 255,0,0";
    EXPECT_EQ(buildAnimationCode(s), "<APPLET CODE=Reelmotion WIDTH=abc HEIGHT= >\r\n" + Head +
                                         "<PARAM NAME=FRAMES VALUE=\"a.gif||c.jpg\">\r\n"
                                         "<PARAM NAME=PAUSES VALUE=\"100|-1|2\"0\">\r\n"
                                         "<PARAM NAME=SOUNDS VALUE=\"a.au|null|null\">\r\n"
                                         "<PARAM NAME=TRANSITIONLIST VALUE=\"shutter|slidein(r)|slideout(r)|scroll(r)|"
                                         "expand(r)|overwrite|shrink(r)\">\r\n"
                                         "<PARAM NAME=TRANSITIONS VALUE=\"Random|slidein(3)|Random\">\r\n"
                                         "<PARAM NAME=URLS VALUE=\"null|http://x|y|null\">\r\n"
                                         "<PARAM NAME=CYCLES VALUE=\"10\">\r\n"
                                         "<PARAM NAME=BGCOLORS VALUE=\"255,0,0\">\r\n"
                                         "</APPLET>\r\n");
}

// A line is left out when its raw text is empty, not when it is blank: three spaces still give a
// CYCLES line. The list line needs a transition that equals Random exactly, so another case, a
// trailing space or an added argument does not bring it.
TEST(AnimationCode, OptionalLinesAndTheRandomList) {
    struct Case {
        const char* name;
        std::string loops;
        std::string color;
        std::string transition;
        bool cycles;
        bool colors;
        bool list;
    };
    const Case cases[] = {
        {"empty loop and colour", "", "", "", false, false, false},
        {"loop of spaces", "   ", "", "", true, false, false},
        {"colour only", "", "0,0,0", "", false, true, false},
        {"random(r) is copied, not a request", "1 time", "", "random(r)", true, false, false},
        {"lower-case random", "1 time", "", "random", true, false, false},
        {"Random with a space", "1 time", "", "Random ", true, false, false},
        {"exact Random", "1 time", "", "Random", true, false, true},
    };
    for (const Case& c : cases) {
        AnimationSettings s = sized({{.imageFile = "a.gif", .transition = c.transition}});
        s.loops = c.loops;
        s.backgroundColor = c.color;
        const std::string code = buildAnimationCode(s);
        EXPECT_EQ(code.find("NAME=CYCLES") != std::string::npos, c.cycles) << c.name;
        EXPECT_EQ(code.find("NAME=BGCOLORS") != std::string::npos, c.colors) << c.name;
        EXPECT_EQ(code.find("NAME=TRANSITIONLIST") != std::string::npos, c.list) << c.name;
    }
}

// The cycle count is the first word of the loop text: " 7" loses its leading space, and "0 -
// Infinite" stops at the first space after the 0. It need not be a number, as x stays x. For the
// colour, the name and padding of a list entry are dropped, while a bare value is kept.
TEST(AnimationCode, LoopAndColourValues) {
    const std::pair<const char*, const char*> loops[] = {
        {"0 - Infinite", "0"}, {"1 time", "1"}, {"10 times", "10"}, {" 7", "7"}, {"x", "x"}};
    for (const auto& [text, value] : loops) {
        AnimationSettings s = sized({{.imageFile = "a.gif"}});
        s.loops = text;
        // The closing quote in the search text makes the match exact. Without it, an expected 1
        // would also be found in a value of 10.
        EXPECT_NE(buildAnimationCode(s).find(std::string("CYCLES VALUE=\"") + value + "\""), std::string::npos) << text;
    }
    const std::pair<const char*, const char*> colors[] = {
        {"255,255,255", "255,255,255"}, {"0,0,0", "0,0,0"}, {"White  -               255,255,255", "255,255,255"}};
    for (const auto& [text, value] : colors) {
        AnimationSettings s = sized({{.imageFile = "a.gif"}});
        s.backgroundColor = text;
        EXPECT_NE(buildAnimationCode(s).find(std::string("BGCOLORS VALUE=\"") + value + "\""), std::string::npos)
            << text;
    }
}

// Each column gets one piece per row, filled in or not, so the pieces at the same position in all
// five columns belong to the same image. The placeholders keep that alignment when only one row
// has properties.
TEST(AnimationColumns, ThreeImagesOnlyTheSecondWithProperties) {
    const AnimationImages rows = {{.imageFile = "a.gif"},
                                  {.imageFile = "b.gif", .pause = "-1", .transition = "slidein(3)"},
                                  {.imageFile = "c.gif"}};
    const AnimationColumns columns = joinAnimationColumns(rows);
    EXPECT_EQ(columns.images, "a.gif|b.gif|c.gif");
    EXPECT_EQ(columns.pauses, "100|-1|100");
    EXPECT_EQ(columns.transitions, "null|slidein(3)|null");
    EXPECT_EQ(columns.urls, "null|null|null");
    EXPECT_EQ(columns.sounds, "null|null|null");
    EXPECT_FALSE(columns.randomTransition);
}

// Without rows there are no pieces, and so no placeholders either. Joining the five columns into
// one string checks them together, since the sum is empty only if each part is.
TEST(AnimationColumns, NoRowsGiveEmptyColumns) {
    const AnimationColumns columns = joinAnimationColumns({});
    EXPECT_EQ(columns.images + columns.pauses + columns.sounds + columns.transitions + columns.urls, "");
}

TEST(AnimationImages, AnEntryChangedInPlaceLeavesEveryOtherEntryAsItWas) {
    AnimationImages table = {{"a.gif", "1", "", "http://u/", ""}, {"b.gif", "", "slidein(3)", "", "s.au"}, {"c.gif"}};
    table.setEntry(1, AnimationImages::Pause, "2500");    // longer, in the middle
    table.setEntry(0, AnimationImages::ImageFile, "");    // emptied, the very first entry
    table.setEntry(2, AnimationImages::Sound, "end.au");  // the very last entry
    // The row is read after its pause was changed, so the appended copy carries 2500 as well.
    table.push_back(table[1]);                            // a row of the table itself
    EXPECT_EQ(table, (std::vector<AnimationImage>{{"", "1", "", "http://u/", ""},
                                                  {"b.gif", "2500", "slidein(3)", "", "s.au"},
                                                  {"c.gif", "", "", "", "end.au"},
                                                  {"b.gif", "2500", "slidein(3)", "", "s.au"}}));
    EXPECT_EQ(table.back().imageFile, "b.gif");
    // The table now has four rows, so 4 is the first index past the end.
    EXPECT_THROW(table.at(4), std::out_of_range);
    table.clear();
    EXPECT_TRUE(table.empty());
}

// The image table is checked before the sizes, so with everything missing the image message wins
// and names no field to focus. A missing width and a missing height share one message and one
// focus. Only emptiness is tested: spaces, letters and negative numbers pass.
TEST(AnimationValidation, MessagesInOrder) {
    struct Case {
        const char* name;
        bool rows;
        std::string width;
        std::string height;
        std::optional<std::string_view> message;
        std::string_view focus;
    };
    const std::string_view sizes = "Applet width and height properties are required.  Please enter them.";
    const std::string_view images = "You must enter an image into the Animation Image List.";
    const Case cases[] = {
        {"nothing at all: the image table first", false, "", "", images, ""},
        {"no rows with sizes", false, "1", "1", images, ""},
        {"no width", true, "", "200", sizes, "Text20"},
        {"no height", true, "300", "", sizes, "Text20"},
        {"spaces count as filled in", true, " ", " ", std::nullopt, ""},
        {"letters are accepted", true, "abc", "-5", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        AnimationSettings s;
        if (c.rows) s.images.push_back(AnimationImage{.imageFile = "a.gif"});
        s.width = c.width;
        s.height = c.height;
        const auto refusal = validateAnimation(s);
        // This has to stop the test on a mismatch, because c.message is dereferenced below and
        // might hold no value.
        ASSERT_EQ(refusal.has_value(), c.message.has_value()) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->message, *c.message) << c.name;
            EXPECT_EQ(refusal->focus, c.focus) << c.name;
        }
    }
}

// The last paragraph is written out here, while the notices test in applet_tag_test.cpp compares
// it through WarningA. A change of that wording therefore needs an edit in this literal too.
TEST(AnimationNotice, NamesTheClassFileForAWebPage) {
    EXPECT_EQ(animationNotice(),
              "You will need to include the Reelmotion.class file with your Web page in order for this applet to "
              "run.\r\n\r\nAll images, sound files, the HTML file with the animation applet HTML code and the "
              "Reelmotion.class file MUST reside in the same directory!\r\n\r\n- Internet Explorer 3.02 will not "
              "display this applet when loading it from your local hard drive.  Download the bug fix from "
              "Microsoft's site to correct this problem.  Otherwise, use Netscape or upload it to your Web server "
              "to preview it.  See Troubleshooting in the help file for downloading the IE bug fix.");
}

}  // namespace
}  // namespace quillon

/*
 * Checks the page with a colour-fading script that buildFadePage writes, and the messages it gives
 * when a fade has one of its two colours but not the other. The long fixed script is not repeated
 * here: scriptTemplate() builds the page with no fade and cuts EmptyEnding from its end. The table
 * cases then compare just what follows that text, while a separate test looks at the opening and
 * the helper functions.
 */
#include "core/scripts/fade_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quillon {
namespace {

// The run of line breaks at the start is what remains where the fade functions and the call to
// fadein() would stand. It has to match the page exactly, since scriptTemplate() removes it by its
// length.
constexpr std::string_view EmptyEnding =
    "\r\n\r\n\r\n\r\n"
    "// -->\r\n"
    "</script>\r\n"
    "</head>\r\n"
    "<BODY>\r\n\r\n\r\n"
    "</BODY>\r\n"
    "</HTML>";

// The script template: what the page with no fade holds before its empty generated parts.
std::string scriptTemplate() {
    const BuildResult empty = buildFadePage({});
    // EXPECT and not ASSERT, because a gtest ASSERT can be used only in a function that returns
    // void.
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().ends_with(EmptyEnding));
    return empty.value().substr(0, empty.value().size() - EmptyEnding.size());
}

TEST(FadePage, TemplateOpensThePageAndDefinesTheHelpers) {
    const std::string text = scriptTemplate();
    EXPECT_TRUE(
        text.starts_with("<html>\r\n<head>\r\n<title>Hello!</title>\r\n"
                         "<script language=\"JavaScript\">\r\n<!--\r\n"));
    EXPECT_TRUE(text.ends_with("\r\n"));
    // Each header is searched for with a line break on both sides, so it has to stand on a line of
    // its own.
    for (const char* function : {"function makearray(n) {", "function hex(i) {", "function setbgColor(r, g, b) {",
                                 "function fade(sr, sg, sb, er, eg, eb, step) {"})
        EXPECT_NE(text.find(std::string("\r\n") + function + "\r\n"), std::string::npos) << function;
}

FadeSettings fades(std::string inFrom, std::string inTo, std::string outFrom, std::string outTo, int inSpeed = 125,
                   int outSpeed = 125) {
    // The members go in as from, to and speed for each fade in turn, while the parameters above
    // name all four colours before the speeds. With 125 and 255 at the end of a call, the fade-out
    // gets 255.
    return {std::move(inFrom), std::move(inTo), inSpeed, std::move(outFrom), std::move(outTo), outSpeed};
}

struct FadeCase {
    const char* name;
    FadeSettings settings;
    // A view is enough because the cases point at string literals, which last for the whole run.
    std::string_view afterTemplate;
};

class FadePageCases : public testing::TestWithParam<FadeCase> {};

TEST_P(FadePageCases, GeneratedPartsFollowTheTemplate) {
    const BuildResult result = buildFadePage(GetParam().settings);
    ASSERT_TRUE(result.ok()) << result.message();
    const std::string text = scriptTemplate();
    // Asserted before the cut below, as substr throws when the page is shorter than the template.
    ASSERT_TRUE(result.value().starts_with(text));
    EXPECT_EQ(result.value().substr(text.size()), GetParam().afterTemplate);
}

// Colours reach the script as typed, so " red " keeps its spaces and ends up with two in front of
// it. The fade-in is called from the script itself, while a fade-out is hooked to onUnLoad in
// BODY, an attribute that is left out without one. The first member of each case becomes part of
// the test's name, where gtest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Fades, FadePageCases,
    testing::Values(
        FadeCase{"NoFade", {}, EmptyEnding},
        FadeCase{"FadeInOnly", fades("0,0,0", "255,255,255", "", ""),
                 "\r\n"
                 "function fadein() {\r\n"
                 "        fade(0,0,0, 255,255,255, 125);\r\n"
                 "}\r\n"
                 "\r\n"
                 "\r\n"
                 "/* do fadein */\r\n"
                 "fadein();\r\n"
                 "\r\n"
                 "// -->\r\n</script>\r\n</head>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>"},
        FadeCase{"FadeOutOnly", fades("", "", "18,52,86", "0,0,0", 125, 255),
                 "\r\n"
                 "\r\n"
                 "function fadeout() {\r\n"
                 "        fade(18,52,86, 0,0,0, 255);\r\n"
                 "}\r\n"
                 "\r\n"
                 "\r\n"
                 "// -->\r\n</script>\r\n</head>\r\n<BODY onUnLoad=\"fadeout()\">\r\n\r\n\r\n</BODY>\r\n</HTML>"},
        FadeCase{"BothWithWordsAndOwnSpeeds", fades("black", "1,2,3", "255,255,255", " red ", 1, 17),
                 "\r\n"
                 "function fadein() {\r\n"
                 "        fade(black, 1,2,3, 1);\r\n"
                 "}\r\n"
                 "\r\n"
                 "function fadeout() {\r\n"
                 "        fade(255,255,255,  red , 17);\r\n"
                 "}\r\n"
                 "\r\n"
                 "/* do fadein */\r\n"
                 "fadein();\r\n"
                 "\r\n"
                 "// -->\r\n</script>\r\n</head>\r\n<BODY onUnLoad=\"fadeout()\">\r\n\r\n\r\n</BODY>\r\n</HTML>"}),
    [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    FadeSettings settings;
    std::string_view message;
};

TEST(FadePage, MessagesComeInTheirOrder) {
    // A fade with both colours empty is simply off, and one with a single colour is refused. The
    // missing start colour has the same message for both fades, while the missing end colour is
    // worded differently: "fade into" for the fade-in and "fade out to" for the fade-out.
    const RefusalCase cases[] = {
        {fades("0,0,0", "", "", ""), "Please provide a color to fade into."},
        {fades("", "0,0,0", "", ""), "Please provide a color to fade from."},
        {fades("", "", "", "0,0,0"), "Please provide a color to fade from."},
        {fades("", "", "0,0,0", ""), "Please provide a color to fade out to."},
        // The fade-in is checked first, then the fade-out.
        {fades("1,1,1", "", "2,2,2", ""), "Please provide a color to fade into."},
        {fades("", "1,1,1", "2,2,2", ""), "Please provide a color to fade from."},
        {fades("1,1,1", "2,2,2", "2,2,2", ""), "Please provide a color to fade out to."},
        // A space is a colour as typed, not an empty field.
        {fades(" ", "", "", "9,9,9"), "Please provide a color to fade into."},
    };
    for (const RefusalCase& c : cases) {
        const BuildResult result = buildFadePage(c.settings);
        EXPECT_EQ(result.message(), c.message);
        // None of these messages names a control to move the focus to.
        EXPECT_EQ(result.problem().focus, "");
        EXPECT_FALSE(result.ok());
    }
}

}  // namespace
}  // namespace quillon

/*
 * Builds typewriter applet code from small settings records and compares the whole text, line for
 * line, with text put together here. The tests start from hello(), change a few fields and check
 * either the code or the refusal's message and focus. Expected code is Head, the TEXT line, the
 * lines a case adds, then Close, so a missing, extra or misplaced line fails. The last tests cover
 * the notice, the settings as loaded, the refusals while typing and the help texts.
 */
#include "core/applets/typewriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/codegen/notices.h"

namespace quillon {
namespace {

// Width 300, height 40, text Hello, everything else as the window loads.
TypewriterSettings hello() {
    TypewriterSettings s;
    s.width = "300";
    s.height = "40";
    s.text = "Hello";
    return s;
}

// The value goes between the quotes exactly as given, with no escaping, and the line ends in CR
// LF. Expected text therefore shows a quote or line break inside a value unchanged.
std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

// Holds the sizes from hello(), 40 and 300, so it only fits cases that leave width and height
// alone.
const std::string Head = "<APPLET CODE=Keystrike.class HEIGHT=40 WIDTH=300>\r\n" +
                         line("COPYRIGHT", TypewriterCopyright) +
                         line("DOCUMENTATION", "Documentation found at: " + std::string(DocumentationAddress));
const std::string Url = line("URL", HomePageAddress);
const std::string Close = "</APPLET>\r\n";

// The loop setting loads as "0 - Infinite" and comes out as CYCLE 0. The other optional lines are
// absent because their fields are left as loaded.
TEST(Typewriter, SettingsAsLoadedGiveTheFixedLinesAndAnEndlessCycle) {
    const BuildResult result = buildTypewriterCode(hello());
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.value(), Head + line("TEXT", "Hello") + Url + line("CYCLE", "0") + Close);
}

TEST(Typewriter, EveryLineInItsPlaceWithEveryCondition) {
    struct Case {
        const char* name;
        std::function<void(TypewriterSettings&)> change;
        std::string between;  // the lines between TEXT and the closing line
    };
    const std::string cycle0 = line("CYCLE", "0");
    // Colours show two rules at once. "Navy - 0,0,128" has 14 characters and is expected as its
    // last 11, "y - 0,0,128", which is the length of "255,255,255"; a shorter colour such as
    // "255,0,0" loses the padding in front of it. Loop texts give their leading number, at most
    // two digits here: "10 times" and "100" both give 10. An emptied loop drops the CYCLE line,
    // while SPEED 0 is still written.
    const Case cases[] = {
        {"loop emptied", [](auto& s) { s.loops = ""; }, Url},
        {"loop 10 times", [](auto& s) { s.loops = "10 times"; }, Url + line("CYCLE", "10")},
        {"typed loop 100", [](auto& s) { s.loops = "100"; }, Url + line("CYCLE", "10")},
        {"bold and italic", [](auto& s) { s.bold = s.italic = true; },
         line("FONTSTYLE", "bold, italic") + Url + cycle0},
        {"bold", [](auto& s) { s.bold = true; }, line("FONTSTYLE", "bold") + Url + cycle0},
        {"italic", [](auto& s) { s.italic = true; }, line("FONTSTYLE", "italic") + Url + cycle0},
        {"text colour from the list", [](auto& s) { s.textColor = "Red  -                 255,0,0"; },
         Url + cycle0 + line("TEXTCOLOR", "255,0,0")},
        {"picked background colour", [](auto& s) { s.backgroundColor = "0,128,255"; },
         Url + cycle0 + line("BGCOLOR", "0,128,255")},
        {"blank colours are written", [](auto& s) { s.backgroundColor = s.textColor = "  "; },
         Url + cycle0 + line("BGCOLOR", "") + line("TEXTCOLOR", "")},
        {"long typed colour", [](auto& s) { s.textColor = "Navy - 0,0,128"; },
         Url + cycle0 + line("TEXTCOLOR", "y - 0,0,128")},
        {"speed 0", [](auto& s) { s.speed = "0"; }, Url + line("SPEED", "0") + cycle0},
        {"font name and size",
         [](auto& s) {
             s.fontName = "Courier";
             s.fontSize = "14";
         },
         line("FONTNAME", "Courier") + line("FONTSIZE", "14") + Url + cycle0},
        {"background image", [](auto& s) { s.backgroundImage = "paper.gif"; },
         Url + cycle0 + line("BACKGROUND", "paper.gif")},
        {"spaces are not empty",
         [](auto& s) {
             // One space counts as filled in for these three fields and is written untrimmed,
             // unlike the blank colours above, which come out as an empty value.
             s.fontName = " ";
             s.speed = " ";
             s.backgroundImage = " ";
         },
         line("FONTNAME", " ") + Url + line("SPEED", " ") + cycle0 + line("BACKGROUND", " ")},
        {"everything",
         [](auto& s) {
             // With every optional field set, this case fixes the full order: font lines, URL,
             // SPEED, CYCLE, BGCOLOR, TEXTCOLOR, BACKGROUND.
             s.fontName = "TimesRoman";
             s.fontSize = "20";
             s.bold = true;
             s.italic = true;
             s.textColor = "White  -               255,255,255";
             s.backgroundImage = "paper.gif";
             s.backgroundColor = "Black  -               0,0,0";
             s.loops = "3 times";
             s.speed = "50";
         },
         line("FONTNAME", "TimesRoman") + line("FONTSIZE", "20") + line("FONTSTYLE", "bold, italic") + Url +
             line("SPEED", "50") + line("CYCLE", "3") + line("BGCOLOR", "0,0,0") + line("TEXTCOLOR", "255,255,255") +
             line("BACKGROUND", "paper.gif")},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so no change carries over into the next one.
        TypewriterSettings s = hello();
        c.change(s);
        const BuildResult result = buildTypewriterCode(s);
        // A refused build ends the test here, before value() is asked for; a mere text difference
        // below lets the remaining cases run.
        ASSERT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(result.value(), Head + line("TEXT", "Hello") + c.between + Close) << c.name;
    }
}

// Line breaks, quotes, ampersands and angle brackets reach the TEXT line unescaped. A width of
// "50%" and a height of "0" also pass, since neither is empty.
TEST(Typewriter, ValuesAreWrittenAsTyped) {
    TypewriterSettings s = hello();
    s.text = "one\r\n\"two\" & <three>";
    s.width = "50%";
    s.height = "0";
    const BuildResult result = buildTypewriterCode(s);
    ASSERT_TRUE(result.ok());
    // The sizes differ from those in Head, so the opening line is spelled out; its values stand
    // without quotes.
    EXPECT_TRUE(result.value().starts_with("<APPLET CODE=Keystrike.class HEIGHT=0 WIDTH=50%>\r\n"));
    EXPECT_NE(result.value().find(line("TEXT", "one\r\n\"two\" & <three>")), std::string::npos);
}

// A missing size gives the same message and focuses Text13 whichever of the two is empty.
TEST(Typewriter, SizesAreCheckedFirstAndFocusTheWidthThenTheText) {
    // The last case empties the text too and still expects the size message, which proves that
    // sizes are checked before the text.
    const std::pair<std::function<void(TypewriterSettings&)>, const char*> sizeCases[] = {
        {[](auto& s) { s.height = ""; }, "height empty"},
        {[](auto& s) { s.width = ""; }, "width empty"},
        {[](auto& s) { s.width = s.height = s.text = ""; }, "all empty"},
    };
    for (const auto& [change, name] : sizeCases) {
        TypewriterSettings s = hello();
        change(s);
        const BuildResult result = buildTypewriterCode(s);
        EXPECT_EQ(result.message(), "Applet width and height properties are required.  Please enter them.") << name;
        EXPECT_EQ(result.problem().focus, "Text13") << name;
        EXPECT_FALSE(result.ok()) << name;
    }
    TypewriterSettings s = hello();
    // Both sizes are filled here, so the build gets as far as the text check, whose refusal names
    // no control to focus.
    s.text = "";
    const BuildResult result = buildTypewriterCode(s);
    EXPECT_EQ(result.message(), "You must type something in the text box.");
    EXPECT_EQ(result.problem().focus, "");
    EXPECT_FALSE(result.ok());
}

TEST(Typewriter, NoticeAndLoadState) {
    // The comparison is exact, including the double quote that ends the text.
    EXPECT_EQ(typewriterNotice(),
              "You will need to include the Keystrike.class and Knobset.class files with your HTML document in order "
              "for this applet to run.\"");
    const TypewriterSettings atLoad;
    EXPECT_EQ(atLoad.loops, "0 - Infinite");
    EXPECT_FALSE(atLoad.bold || atLoad.italic);
    // The joined string is empty only if all five fields are.
    EXPECT_EQ(atLoad.text + atLoad.width + atLoad.height + atLoad.textColor + atLoad.backgroundColor, "");
}

TEST(Typewriter, TypingRefusalCoversTheFourCheckedFields) {
    // The flag says whether a refusal is expected. Zero is accepted for the speed but refused for
    // the font size, where a lone minus sign is refused as well.
    const std::pair<std::function<void(TypewriterSettings&)>, bool> cases[] = {
        {[](auto&) {}, false},
        {[](auto& s) { s.width = "-5"; }, true},
        {[](auto& s) { s.height = "-1"; }, true},
        {[](auto& s) { s.speed = "-20"; }, true},
        {[](auto& s) { s.speed = "0"; }, false},
        {[](auto& s) { s.fontSize = "0"; }, true},
        {[](auto& s) { s.fontSize = "-"; }, true},
        {[](auto& s) { s.fontSize = ""; }, false},  // empty: the window as it loads
        {[](auto& s) {
             // Negative numbers in the text and the loop setting pass, because neither is among
             // the checked fields.
             s.text = "-5";
             s.loops = "-5";
         },
         false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TypewriterSettings s = hello();
        cases[i].first(s);
        const auto refusal = typingRefusal(typewriterEditor().fields(), s);
        EXPECT_EQ(!refusal.ok(), cases[i].second) << "case " << i;
        // An accepted record has no message to compare, so the text is checked only after a
        // refusal.
        if (!refusal.ok()) {
            EXPECT_EQ(refusal.message(), "This must be a positive value.");
        }
    }
}

TEST(Typewriter, HelpTextsNameTheirControls) {
    std::map<std::string_view, std::string_view> texts;
    for (const HoverHelp& entry : TypewriterHelpTexts) texts[entry.control] = entry.text;
    // Two entries for one control would collapse into one key, so nine keys mean nine different
    // controls. Stopping here also keeps the lookups below from running on an incomplete table.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts["Text18"],
              "This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a higher "
              "number (like 2000) is slower.  The default speed is 100.");
    EXPECT_EQ(texts["Label33"],
              "This controls how many times the applet will loop.  A value of zero will loop the applet "
              "indefinitely.");
    EXPECT_EQ(texts["Text17"],
              "This sets the background image of the applet.  The typewriter text will type over this image.");
}

}  // namespace
}  // namespace quillon

/*
 * Checks what the fields of the button properties become on an OK: a height attribute, a width
 * attribute and a block of PARAM lines. The first test calls buttonPropsResults, which maps
 * settings to results; the second goes through applyButtonProps, which puts the results and the
 * accepted fields into a ButtonPropsState.
 */
#include "core/applets/applet_props.h"
#include "core/applets/dynamic_button.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/shell/shell.h"

namespace quillon {
namespace {

// Spells out the line shape by hand, quotes and line break included, so the expected text is not
// produced by the code under test.
std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

TEST(AppletProps, ResultsOfAnOk) {
    struct Case {
        const char* name;
        std::function<void(ButtonPropsSettings&)> fill;
        std::string height, width, lines;
    };
    const Case cases[] = {
        {"every field empty", [](auto&) {}, " HEIGHT=100", " WIDTH=100", ""},
        {"size, font, text colour from the list, alignment and a picked background",
         [](auto& s) {
             s.width = "120";
             s.height = "40";
             s.fontName = "Arial";
             s.textColor = "White  -               255,255,255";
             s.horizontalAlign = "center";
             s.backgroundColor = "0,0,128";
         },
         " HEIGHT=40", " WIDTH=120",
         line("FONTNAME", "Arial") + line("BGCOLOR", "0,0,128") + line("TEXTCOLOR", "255,255,255") +
             line("TEXTALIGN", "center")},
        {"all seven lines in their order",
         [](auto& s) {
             // The fields are set in the reverse of the expected order, which shows that the order
             // of the lines is fixed by buttonPropsResults.
             s.highlight = "2";
             s.verticalAlign = "bottom";
             s.horizontalAlign = "right";
             s.textColor = "Yellow  -              255,255,0";
             // A colour is taken from the last eleven characters, the length of 255,255,255, and
             // then trimmed. This text has fourteen, so "Nav" is cut off and "y - 0,0,128"
             // remains.
             s.backgroundColor = "Navy - 0,0,128";
             s.fontSize = "14";
             s.fontName = "TimesRoman";
         },
         " HEIGHT=100", " WIDTH=100",
         line("FONTNAME", "TimesRoman") + line("FONTSIZE", "14") + line("BGCOLOR", "y - 0,0,128") +
             line("TEXTCOLOR", "255,255,0") + line("TEXTALIGN", "right") + line("VTEXTALIGN", "bottom") +
             line("HIGHLIGHT", "2")},
        {"only one size given", [](auto& s) { s.width = "64"; }, " HEIGHT=100", " WIDTH=64", ""},
        {"size 0 and sizes as typed",
         [](auto& s) {
             // Only an empty size is replaced by 100. A 0 stays, and so does the leading space of
             // the width.
             s.height = "0";
             s.width = " 50%";
         },
         " HEIGHT=0", " WIDTH= 50%", ""},
        {"fields of spaces are not empty",
         [](auto& s) {
             s.fontName = " ";
             s.highlight = " ";
             // Two spaces count as filled in, so the line is written, but trimming leaves its
             // value empty. The font name and the highlight are not trimmed.
             s.textColor = "  ";
         },
         " HEIGHT=100", " WIDTH=100", line("FONTNAME", " ") + line("TEXTCOLOR", "") + line("HIGHLIGHT", " ")},
    };
    for (const Case& c : cases) {
        ButtonPropsSettings s;
        c.fill(s);
        const ButtonPropsResults results = buttonPropsResults(s);
        EXPECT_EQ(results.heightAttr, c.height) << c.name;
        EXPECT_EQ(results.widthAttr, c.width) << c.name;
        EXPECT_EQ(results.paramLines, c.lines) << c.name;
    }
}

// The second OK must replace the state and not merge into it: no attribute or line of the first
// may survive.
TEST(AppletProps, EveryOkReplacesAllThreeResults) {
    ButtonPropsState state;
    ButtonPropsSettings first;
    first.width = "120";
    first.height = "40";
    first.fontName = "Arial";
    first.highlight = "3";
    applyButtonProps(first, state);
    EXPECT_EQ(state.results.heightAttr, " HEIGHT=40");
    EXPECT_EQ(state.results.paramLines, line("FONTNAME", "Arial") + line("HIGHLIGHT", "3"));
    // The fields are kept for the next opening.
    EXPECT_EQ(state.accepted, first);

    // An OK with empty fields goes back to 100 by 100 and no lines.
    applyButtonProps(ButtonPropsSettings{}, state);
    EXPECT_EQ(state.results, (ButtonPropsResults{" HEIGHT=100", " WIDTH=100", ""}));
    EXPECT_EQ(state.accepted, ButtonPropsSettings{});
}

}  // namespace
}  // namespace quillon

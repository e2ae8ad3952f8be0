/*
 * Checks the HTML that buildButtonCode writes for a button applet with normal, pointer-over and
 * clicked states, and the messages it gives when it refuses. The settings carry the results of a
 * second dialog in appletProps, made by buttonPropsResults, and the build needs the sizes held
 * there. So most tests start from confirmed(), change some fields and compare the whole code, with
 * Open and Close around the lines of the case.
 */
#include "core/applets/dynamic_button.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/codegen/notices.h"
#include "core/shell/shell.h"

namespace quillon {
namespace {

std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

// The dialog confirmed with every field empty.
ButtonSettings confirmed() {
    ButtonSettings s;
    // Even an empty dialog gives sizes, the 100 by 100 that Open expects. Without this step
    // appletProps has no sizes and the build is refused.
    s.appletProps = buttonPropsResults({});
    return s;
}

const std::string Open = "<APPLET CODE=Hoverknob.class HEIGHT=100 WIDTH=100>\r\n";
// Expected in the URL parameter when no click address is given. The HREF of the link further down
// stays empty in that case and does not take this address.
const std::string HomeUrl = line("URL", HomePageAddress);
const std::string Close = "</APPLET>\r\n";

TEST(DynamicButton, NormalTextOnlyWithAnEmptyDialog) {
    ButtonSettings s = confirmed();
    s.normalText = "Go";
    const BuildResult result = buildButtonCode(s);
    ASSERT_TRUE(result.ok()) << result.message();
    // The three states share one parameter with bars between them, so a lone normal text gives
    // "Go||". The link and image inside the applet element are what a browser that runs no applets
    // shows instead.
    EXPECT_EQ(result.value(),
              Open + line("TEXT", "Go||") + HomeUrl + "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n" + Close);
}

TEST(DynamicButton, EveryLineInItsPlaceWithEveryCondition) {
    struct Case {
        const char* name;
        std::function<void(ButtonSettings&)> change;
        // The order checked is TEXT, URL, TARGET, IMAGE, SOUND, then the lines from the dialog,
        // then the link. TEXT and URL are there in each case, the others when a field of theirs is
        // filled.
        std::string code;  // everything after the opening line
    };
    const Case cases[] = {
        {"all three states with link, target and sounds",
         [](auto& s) {
             s.normalImage = "a.gif";
             s.overImage = "b.gif";
             s.clickImage = "c.gif";
             s.clickUrl = "next.html";
             s.clickTarget = "_Top";
             s.overSound = "over.au";
             s.clickSound = "click.au";
         },
         line("TEXT", "||") + line("URL", "next.html") + line("TARGET", "_Top") + line("IMAGE", "a.gif|b.gif|c.gif") +
             line("SOUND", "over.au|click.au") +
             "<A HREF=\"next.html\"  TARGET=\"_Top\"><IMG SRC=\"a.gif\" border=0></A>\r\n"},
        {"only the clicked sound",
         [](auto& s) {
             s.normalText = "Go";
             // The sounds are a pair, pointer-over first, so a clicked sound alone keeps the bar
             // in front of it: "|click.au". Without the bar it would read as the pointer-over
             // sound.
             s.clickSound = "click.au";
         },
         line("TEXT", "Go||") + HomeUrl + line("SOUND", "|click.au") + "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"},
        {"only the pointer-over image besides a normal text",
         [](auto& s) {
             s.normalText = "Go";
             // The image keeps its middle place, "|b.gif|". The link's IMG stays empty, because it
             // takes the normal image and no other.
             s.overImage = "b.gif";
         },
         line("TEXT", "Go||") + HomeUrl + line("IMAGE", "|b.gif|") + "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"},
        {"three texts",
         [](auto& s) {
             s.normalText = "Go";
             s.overText = "Go!";
             s.clickText = "Gone";
         },
         line("TEXT", "Go|Go!|Gone") + HomeUrl + "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"},
        {"target without an address",
         [](auto& s) {
             s.normalImage = "a.gif";
             // A target is written even with no address to go with it. In the link two spaces
             // stand before TARGET, and a link without a target keeps one space before its closing
             // bracket; the exact comparison depends on both.
             s.clickTarget = "_Blank";
         },
         line("TEXT", "||") + HomeUrl + line("TARGET", "_Blank") + line("IMAGE", "a.gif||") +
             "<A HREF=\"\"  TARGET=\"_Blank\"><IMG SRC=\"a.gif\" border=0></A>\r\n"},
        {"fields of spaces are not empty",
         [](auto& s) {
             s.normalText = " ";
             // A space counts as an address, so it is written as the URL and the home page does
             // not take its place.
             s.clickUrl = " ";
             s.clickTarget = " ";
             s.overSound = " ";
         },
         line("TEXT", " ||") + line("URL", " ") + line("TARGET", " ") + line("SOUND", " |") +
             "<A HREF=\" \"  TARGET=\" \"><IMG SRC=\"\" border=0></A>\r\n"},
        {"the dialog's lines follow the button's own",
         [](auto& s) {
             s.normalImage = "a.gif";
             // These results replace the empty ones from confirmed(). Width and height stay empty
             // here as well, so the opening line is still the 100 by 100 one.
             ButtonPropsSettings props;
             props.fontName = "Arial";
             props.highlight = "2";
             s.appletProps = buttonPropsResults(props);
         },
         line("TEXT", "||") + HomeUrl + line("IMAGE", "a.gif||") + line("FONTNAME", "Arial") + line("HIGHLIGHT", "2") +
             "<A HREF=\"\" ><IMG SRC=\"a.gif\" border=0></A>\r\n"},
    };
    for (const Case& c : cases) {
        ButtonSettings s = confirmed();
        c.change(s);
        const BuildResult result = buildButtonCode(s);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.message();
        EXPECT_EQ(result.value(), Open + c.code + Close) << c.name;
    }
}

TEST(DynamicButton, OpeningLineTakesTheDialogsSizes) {
    ButtonSettings s;
    ButtonPropsSettings props;
    // The sizes go from the dialog's settings through buttonPropsResults into appletProps and from
    // there to the opening line, where the height is written first.
    props.width = "120";
    props.height = "40";
    s.appletProps = buttonPropsResults(props);
    s.normalText = "Go";
    const BuildResult result = buildButtonCode(s);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value().starts_with("<APPLET CODE=Hoverknob.class HEIGHT=40 WIDTH=120>\r\n")) << result.value();
}

TEST(DynamicButton, RefusalsInOrderWithoutMovingTheFocus) {
    struct Case {
        const char* name;
        std::function<void(ButtonSettings&)> change;
        std::string_view message;
    };
    const std::string_view props = "Be sure to set the applet height and width in the applet properties.";
    const std::string_view face = "You must enter a button image and/or button text.";
    // The case that lacks both sizes and face expects the message about the sizes, which shows
    // that they are checked before the face.
    const Case cases[] = {
        {"dialog never confirmed",
         [](auto& s) {
             s.appletProps = {};
             s.normalText = "Go";
         },
         props},
        {"dialog never confirmed and no face either", [](auto& s) { s.appletProps = {}; }, props},
        {"sizes empty, lines kept",
         [](auto& s) {
             s.normalText = "Go";
             // The rest of the confirmed results stays in place, so empty sizes alone are enough
             // for the refusal.
             s.appletProps.heightAttr.clear();
             s.appletProps.widthAttr.clear();
         },
         props},
        {"no normal image and no normal text",
         [](auto& s) {
             // An image and a text for the pointer-over state do not make a face. The normal state
             // itself needs an image or a text.
             s.overImage = "b.gif";
             s.overText = "Hi";
         },
         face},
    };
    for (const Case& c : cases) {
        ButtonSettings s = confirmed();
        c.change(s);
        const BuildResult result = buildButtonCode(s);
        EXPECT_EQ(result.message(), c.message) << c.name;
        EXPECT_EQ(result.problem().focus, "") << c.name;
        EXPECT_FALSE(result.ok()) << c.name;
    }
}

TEST(DynamicButton, NoticeHasThreeParagraphs) {
    EXPECT_EQ(buttonNotice(),
              "You will need to include the Hoverknob.class file with your HTML document in order for this applet to "
              "run.\r\n\r\nAll images, sound files, the HTML file with the dynamic button applet HTML code and the "
              "Hoverknob.class file MUST reside in the same directory!\r\n\r\n" +
                  std::string(WarningA));
}

}  // namespace
}  // namespace quillon

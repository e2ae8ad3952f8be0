/*
 * Turns editor settings into applet code and compares the result with the exact expected lines,
 * including which optional ones are left out. It also covers the vertical position worked out from
 * the height, and the order in which missing input is refused.
 */
#include "core/applets/swirly.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// The smallest settings that build: width, height and text. Tests start from these and change only
// the fields they are about.
SwirlySettings hello() {
    SwirlySettings s;
    s.width = "200";
    s.height = "60";
    s.text = "Hello";
    return s;
}

TEST(Swirly, MinimalSettingsGiveTheDefaultLocations) {
    const BuildResult result = buildSwirlyCode(hello());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(),
              "<APPLET CODE=Huewhirl.class HEIGHT=60 WIDTH=200>\r\n"
              "<PARAM NAME=TEXT VALUE=\"Hello\">\r\n"
              "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
              "<PARAM NAME=YLOC VALUE=\" 30\">\r\n"
              "</APPLET>\r\n");
}

TEST(Swirly, EveryFieldInItsPlace) {
    SwirlySettings s = hello();
    s.text = "one\r\ntwo";
    s.fontName = "Courier";
    s.fontSize = "24";
    s.backgroundColor = "18,52,86";
    s.xLocation = "7";
    // Locations are passed on as typed, without a check that they are numbers.
    s.yLocation = "abc";
    EXPECT_EQ(buildSwirlyCode(s).value(),
              "<APPLET CODE=Huewhirl.class HEIGHT=60 WIDTH=200>\r\n"
              "<PARAM NAME=TEXT VALUE=\"one\r\ntwo\">\r\n"
              "<PARAM NAME=FONT VALUE=\"Courier\">\r\n"
              "<PARAM NAME=SIZE VALUE=\"24\">\r\n"
              "<PARAM NAME=BGCOLOR VALUE=\"18,52,86\">\r\n"
              "<PARAM NAME=XLOC VALUE=\"7\">\r\n"
              "<PARAM NAME=YLOC VALUE=\"abc\">\r\n"
              "</APPLET>\r\n");
}

TEST(Swirly, DefaultYLocationIsHalfTheHeight) {
    const std::pair<const char*, const char*> cases[] = {
        {"100", " 50"}, {"75", " 37.5"}, {"1", " .5"},    {"tall", " 0"},  {"-3", "-1.5"},
        {"-1", "-.5"},  {"0", " 0"},     {"60px", " 30"}, {"  9", " 4.5"}, {"-0", " 0"},
    };
    // The number at the start of the height is halved, and text without one counts as 0. A result
    // that is not negative gets a leading space where the minus sign would stand, and the zero
    // before the point is dropped: "75" gives " 37.5" and "-1" gives "-.5".
    for (const auto& [height, expected] : cases) EXPECT_EQ(defaultYLocation(height), expected) << height;
}

TEST(Swirly, SizesAreCheckedBeforeTheTextAndFocusTheWidth) {
    SwirlySettings s;
    s.width = "200";
    // Height and text are both missing here, and the size message wins. The focus goes to Text10
    // even though the width is filled in.
    BuildResult result = buildSwirlyCode(s);
    EXPECT_EQ(result.message(), "Applet width and height properties are required.  Please enter them.");
    EXPECT_EQ(result.problem().focus, "Text10");

    s = {};
    s.height = "60";
    s.text = "Hello";
    EXPECT_EQ(buildSwirlyCode(s).problem().focus, "Text10");

    s.width = "200";
    s.text = "";
    result = buildSwirlyCode(s);
    EXPECT_EQ(result.message(), "You must type something in the text box.");
    // An empty focus means that no control is named, so the shell would show the message only.
    EXPECT_EQ(result.problem().focus, "");
    EXPECT_FALSE(result.ok());
}

TEST(Swirly, SpacesAreNotEmpty) {
    SwirlySettings s = hello();
    // Only a zero-length field counts as missing; a single space is kept and written out.
    s.fontName = " ";
    s.text = " ";
    const BuildResult result = buildSwirlyCode(s);
    ASSERT_TRUE(result.ok());
    EXPECT_NE(result.value().find("<PARAM NAME=FONT VALUE=\" \">"), std::string::npos);
}

TEST(Swirly, LargeTextIsKeptWhole) {
    SwirlySettings s = hello();
    s.text = std::string(5'000'000, 'x');
    const BuildResult result = buildSwirlyCode(s);
    ASSERT_TRUE(result.ok());
    EXPECT_NE(result.value().find(s.text), std::string::npos);
}

}  // namespace
}  // namespace quillon

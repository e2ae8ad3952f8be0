/*
 * Checks the building blocks for applet markup: tag and PARAM lines, size attributes, conversion
 * between text and numbers, colours and the notices shown with the code. numericValue and
 * shortDecimal are the two ends of one path: typed text becomes a double, is calculated with, and
 * is printed again in plain digits. The range tests at both ends make sure that neither an
 * infinity nor an exponent reaches the markup. Long notices are partly checked by their beginning
 * or end.
 */
#include "core/codegen/applet_tag.h"

#include <gtest/gtest.h>
#include <limits>

#include "core/animation/animation.h"
#include "core/animation/billboard_wizard.h"
#include "core/applets/clock.h"
#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/codegen/notices.h"
#include "core/effects/image_effects.h"

namespace quillon {
namespace {

// The attribute text brings its own leading space, just as sizeAttr returns it, so the pieces can
// be joined directly.
TEST(AppletTag, LinesHaveTheSharedShape) {
    EXPECT_EQ(appletOpenLine("Huewhirl.class", " HEIGHT=60 WIDTH=200"),
              "<APPLET CODE=Huewhirl.class HEIGHT=60 WIDTH=200>\r\n");
    EXPECT_EQ(paramLine("TEXT", "Hello"), "<PARAM NAME=TEXT VALUE=\"Hello\">\r\n");
    EXPECT_EQ(AppletCloseLine, "</APPLET>\r\n");
}

// An empty value still gives a complete line. Leaving a line out is therefore up to the caller.
TEST(AppletTag, ValuesAreWrittenUnescaped) {
    EXPECT_EQ(paramLine("TEXT", "say \"hi\" & <b>"), "<PARAM NAME=TEXT VALUE=\"say \"hi\" & <b>\">\r\n");
    EXPECT_EQ(paramLine("TEXT", "one\r\ntwo"), "<PARAM NAME=TEXT VALUE=\"one\r\ntwo\">\r\n");
    EXPECT_EQ(paramLine("TEXT", ""), "<PARAM NAME=TEXT VALUE=\"\">\r\n");
}

TEST(AppletTag, SizeAttrDefaultsOnlyWhenEmpty) {
    EXPECT_EQ(sizeAttr(SizeAttribute::Height, ""), " HEIGHT=100");
    EXPECT_EQ(sizeAttr(SizeAttribute::Width, ""), " WIDTH=100");
    EXPECT_EQ(sizeAttr(SizeAttribute::Height, "0"), " HEIGHT=0");
    EXPECT_EQ(sizeAttr(SizeAttribute::Width, " 50px"), " WIDTH= 50px");
}

struct NumericCase {
    const char* text;
    double value;
};

class NumericValueTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericValueTest, ReadsTheLeadingNumber) {
    // The quotes around the text make leading spaces and an empty string visible in a failure
    // message.
    EXPECT_DOUBLE_EQ(numericValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The number is the longest valid start of the text after leading spaces. At least one digit is
// needed, so "." and "-" give 0, and a sign must touch its number, so "- 5" gives 0. An exponent
// counts only when it has digits: "2E-1" is 0.2, but "5e+" is 5.
INSTANTIATE_TEST_SUITE_P(Texts, NumericValueTest,
                         ::testing::Values(NumericCase{"", 0}, NumericCase{"abc", 0}, NumericCase{"-", 0},
                                           NumericCase{".", 0}, NumericCase{"+", 0}, NumericCase{"100", 100},
                                           NumericCase{"  42", 42}, NumericCase{"12abc", 12}, NumericCase{"-5", -5},
                                           NumericCase{"+7", 7}, NumericCase{"3.25", 3.25}, NumericCase{".5", 0.5},
                                           NumericCase{"5.", 5}, NumericCase{"-.5x", -0.5}, NumericCase{"1e3", 1000},
                                           NumericCase{"2E-1", 0.2}, NumericCase{"5e", 5}, NumericCase{"5e+", 5},
                                           NumericCase{"a12", 0}, NumericCase{"- 5", 0},
                                           NumericCase{"1e999", 1.7976931348623157e308}, NumericCase{"1e-999", 0}));

// Past a double's range a number reads as 0 when it is too small and as the largest finite value
// when it is too large, whether or not an exponent is written.
TEST(NumericValue, OutOfRangeKeepsTheDirectionOfTheNumber) {
    // This is 1e-401, far below the smallest double of about 5e-324, and the next one is 1e400,
    // above the largest of about 1.8e308.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const std::string huge = "1" + std::string(400, '0');
    const double largest = 1.7976931348623157e308;
    // Digits and exponent must be taken together before the range is judged. tiny alone reads as
    // 0, but tiny with e500 is 1e-401 times 1e500, which is 1e99; huge with e-500 is 1e-100 in the
    // same way. An exponent above 308 is not too large by itself, as 0.001e310 is 1e307.
    const std::pair<std::string, double> cases[] = {
        {tiny, 0.0},       {"-" + tiny, 0.0},      {tiny + "e5", 0.0},       {tiny + "e500", 1e99},
        {huge, largest},   {"-" + huge, -largest}, {huge + "e-500", 1e-100}, {"." + std::string(330, '0') + "5", 0.0},
        {"123e-400", 0.0}, {"0.001e310", 1e307},   {"0.001e312", largest},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(numericValue(text), value) << text.substr(0, 12);
    // The half of a height that underflows prints as 0 in the shortest form.
    EXPECT_EQ(shortDecimal(numericValue(tiny) / 2), "0");
}

TEST(ColorTextTest, SplitsTheColourRedLowest) {
    EXPECT_EQ(colorText(0u), "0,0,0");
    EXPECT_EQ(colorText(0xFFFFFFu), "255,255,255");
    // Three different channel values are needed to notice a swapped byte order, since black and
    // white look the same either way.
    EXPECT_EQ(colorText(18u + 52u * 256u + 86u * 65536u), "18,52,86");
    EXPECT_EQ(colorText(0u + 128u * 256u + 255u * 65536u), "0,128,255");
}

TEST(ShortDecimal, DropsTheZeroBeforeThePoint) {
    EXPECT_EQ(shortDecimal(50), "50");
    EXPECT_EQ(shortDecimal(37.5), "37.5");
    EXPECT_EQ(shortDecimal(0.5), ".5");
    EXPECT_EQ(shortDecimal(-0.5), "-.5");
    // Negative zero equals 0 but carries a sign, which must not be printed.
    EXPECT_EQ(shortDecimal(-0.0), "0");
    EXPECT_EQ(shortDecimal(0.1), ".1");
}

// However large or small, a number is written in plain digits: no applet reads an exponent.
TEST(ShortDecimal, NeverWritesAnExponent) {
    // Infinity is written as the largest finite double, 17 digits followed by 292 zeros. The
    // smallest double, 5e-324, has its 5 in the 324th place, hence 323 zeros after the point.
    const std::pair<double, std::string> cases[] = {
        {1e5, "100000"},
        {1e6, "1000000"},
        {-1e6, "-1000000"},
        {2.5e21, "2500000000000000000000"},
        {1234567.5, "1234567.5"},
        {1e-7, ".0000001"},
        {-2.5e-7, "-.00000025"},
        {std::numeric_limits<double>::infinity(), "17976931348623157" + std::string(292, '0')},
        {-std::numeric_limits<double>::infinity(), "-17976931348623157" + std::string(292, '0')},
        {5e-324, "." + std::string(323, '0') + "5"},
        {37.5, "37.5"},
        {-0.5, "-.5"},
        {0.0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(shortDecimal(value), text) << value;
}

// The second argument counts significant digits, not decimals: -1234.5678 with 2 gives -1200, and
// two thirds with 3 gives .667.
TEST(ShortDecimal, RoundsToSignificantDigitsWhenAsked) {
    EXPECT_EQ(shortDecimal(1.1 * 1000, 15), "1100");
    EXPECT_EQ(shortDecimal(2.0 / 3, 3), ".667");
    EXPECT_EQ(shortDecimal(-1234.5678, 2), "-1200");
    EXPECT_EQ(shortDecimal(1e20, 15), "100000000000000000000");
    EXPECT_EQ(shortDecimal(0.0005 * 1000, 15), ".5");
    // Rounding to 15 digits goes up here, from 17976931348623157 to 179769313486232 and 294 zeros.
    // That is more than a double can hold, so the rounded digits must not pass through a double
    // again.
    EXPECT_EQ(shortDecimal(std::numeric_limits<double>::max(), 15), "179769313486232" + std::string(294, '0'));
}

// The comparisons include the last character: the first two texts end with a double quote, the
// clock's with its full stop.
TEST(Notices, FirstParagraphAndTrailingQuote) {
    EXPECT_EQ(swirlyNotice(),
              "You will need to include the Huewhirl.class file with your HTML document in order for this "
              "applet to run.\"");
    EXPECT_EQ(typewriterNotice(),
              "You will need to include the Keystrike.class and Knobset.class files with your HTML document in "
              "order for this applet to run.\"");
    EXPECT_EQ(clockNotice(),
              "You will need to include the Knobset.class, Timepiece.class, and Popwindow.class files with your "
              "HTML document in order for this applet to run.");
}

// Paragraphs are separated by two line breaks. The cube has an extra paragraph on the image size
// before its warning. Ripple closes with WarningA and Lake with WarningB, so the warning depends
// on the effect.
TEST(Notices, FurtherParagraphsAreSeparatedByAnEmptyLine) {
    const std::string animation = animationNotice();
    EXPECT_EQ(animation,
              "You will need to include the Reelmotion.class file with your Web page in order for this applet "
              "to run.\r\n\r\nAll images, sound files, the HTML file with the animation applet HTML code and the "
              "Reelmotion.class file MUST reside in the same directory!\r\n\r\n" +
                  std::string(WarningA));
    const std::string cube = imageEffectNotice(ImageEffect::Cube);
    EXPECT_TRUE(
        cube.starts_with("You will need to include the Boxspin.class and Boxspinb.class files with your "
                         "HTML document in order for this applet to run.\r\n\r\nAlso, your image MUST "
                         "be 256 x 256 pixels in size.\r\n\r\n- Internet Explorer 3.02"));
    EXPECT_TRUE(imageEffectNotice(ImageEffect::Ripple).ends_with(WarningA));
    EXPECT_TRUE(imageEffectNotice(ImageEffect::Lake).ends_with("\r\n\r\n" + std::string(WarningB)));
    EXPECT_TRUE(billboardNotice().find("All images, the HTML file") != std::string::npos);
}

// The lines are separated by single breaks, and none follows the last line.
TEST(Notices, WholeDocumentNoticeHasThreeLines) {
    EXPECT_EQ(wholeDocumentNotice(),
              "The following code is a complete HTML document.\r\nDo not paste this code into an existing HTML "
              "document.\r\nUse it as an entirely new HTML document.");
}

}  // namespace
}  // namespace quillon

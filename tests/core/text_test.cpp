#include "core/text/text.h"

#include <gtest/gtest.h>

#include "core/codegen/code_writer.h"

namespace quillon {
namespace {

TEST(Text, Utf8CheckAndWindows1252Reading) {
    EXPECT_TRUE(isValidUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_FALSE(isValidUtf8("caf\xE9"));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));      // cut short
    EXPECT_EQ(textFromFileBytes("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(textFromFileBytes("caf\xE9 \x80 \x93 \x81"), "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C \xC2\x81");
}

TEST(Text, LineBreaksBecomeCrLf) {
    EXPECT_EQ(crlfLineBreaks("a\nb\rc\r\nd\n\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(crlfLineBreaks("\r\r\n"), "\r\n\r\n");
}

TEST(Text, QuotedNamesStayOnOneLine) {
    EXPECT_EQ(quotedName("plain"), "'plain'");
    EXPECT_EQ(quotedName(std::string("a\nb\r\t\x01\x7F\\'", 9)), "'a\\nb\\r\\t\\x01\\x7F\\\\\\''");
    EXPECT_EQ(quotedName(std::string("nul\0x", 5)), "'nul\\x00x'");
}

TEST(Text, CharacterCutsNeverSplitALetter) {
    EXPECT_EQ(lastCharacters("\xC3\xA9t\xC3\xA9", 2), "t\xC3\xA9");
    EXPECT_EQ(firstCharacters("\xC3\xA9t\xC3\xA9", 1), "\xC3\xA9");
    EXPECT_EQ(lowerCase("PHOTO.GIF \xC3\x89"), "photo.gif \xC3\xA9");
}

TEST(Text, ColourPackingRoundTrips) {
    const Rgb colour{18, 52, 86};
    EXPECT_EQ(colour.packed(), 18u + 52u * 256u + 86u * 65536u);
    EXPECT_EQ(Rgb::fromPacked(colour.packed()), colour);
}

TEST(CodeWriter, SpellingsOfTheLines) {
    const std::string code = CodeWriter::build([](CodeWriter& code) {
        code.openApplet("Crossdim.class", {quotedAttribute("WIDTH", "10"), quotedAttribute("HEIGHT", "20")})
            .param("TEXT", "a\"b")
            .param("image1", "x.gif", ParamCase::Lower)
            .param("COPYRIGHT", "c", ParamCase::LowerValue)
            .optionalParam("FONT", "")
            .closeApplet()
            .lines({"<HTML>", "</HTML>"})
            .raw("end");
    });
    EXPECT_EQ(code.capacity(), code.size());
    EXPECT_EQ(code,
              "<APPLET CODE=Crossdim.class WIDTH=\"10\" HEIGHT=\"20\">\r\n"
              "<PARAM NAME=TEXT VALUE=\"a\"b\">\r\n"
              "<param name=image1 value=\"x.gif\">\r\n"
              "<PARAM NAME=COPYRIGHT value=\"c\">\r\n"
              "</APPLET>\r\n<HTML>\r\n</HTML>\r\nend");
}

}  // namespace
}  // namespace quillon

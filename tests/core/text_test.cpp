#include "core/text/text.h"
#include "core/text/text_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The text with CR LF line breaks, read a byte at a time.
std::string expectedCrlf(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        if (text[at] == '\r' || text[at] == '\n') out += "\r\n";
        else out += text[at];
    }
    return out;
}

// Equal texts; for unequal ones, where they part (a long text is never printed whole).
testing::AssertionResult sameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - actual.begin());
    return testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size() << ", parted at "
                                       << at << ": " << quotedName(actual.substr(at, 20)) << " for "
                                       << quotedName(expected.substr(at, 20));
}

// The line-break functions against a byte-at-a-time reading, the conversion both into new memory
// and in the text's own (with room to grow, as a text read from JSON has).
void expectLineBreaksAsReadByteByByte(const std::string& text) {
    SCOPED_TRACE(quotedName(text));
    const std::string expected = expectedCrlf(text);
    EXPECT_EQ(findLineBreak(text), text.find_first_of("\r\n"));
    EXPECT_TRUE(sameText(crlfLineBreaks(text), expected));
    std::string exact = text;
    makeCrlfLineBreaks(exact);
    EXPECT_TRUE(sameText(exact, expected));
    std::string roomy = text;
    roomy.reserve(text.size() * 2);
    const char* storage = roomy.data();
    makeCrlfLineBreaks(roomy);
    EXPECT_TRUE(sameText(roomy, expected));
    EXPECT_EQ(roomy.data(), storage);
}

// Every text of up to seven bytes made of a letter, CR and LF, against a byte-at-a-time reading.
TEST(Text, LineBreakScanAgreesWithAByteAtATimeReading) {
    std::vector<std::string> texts{""};
    for (std::size_t length = 0; length < 7; ++length) {
        const std::size_t shorter = texts.size();
        for (std::size_t i = 0; i < shorter; ++i)
            if (texts[i].size() == length)
                for (const char c : {'a', '\r', '\n'}) texts.push_back(texts[i] + c);
    }
    for (const std::string& text : texts) expectLineBreaksAsReadByteByByte(text);
}

// The scan takes texts in blocks of 64 or 128 bytes and words of 8 or 16: breaks of each kind on
// the first and last byte of blocks, words and the text, and pairs split across them, in texts
// of lengths around those sizes; then a second break far from the first, so the scan skips clean
// blocks between them.
TEST(Text, LineBreakScanAtTheEdgesOfBlocksAndWords) {
    const std::size_t lengths[] = {1, 2, 7, 8, 9, 16, 17, 63, 64, 65, 66, 127, 128, 129, 130, 200, 255, 256, 257};
    const std::size_t places[] = {0, 1, 6, 7, 8, 9, 15, 16, 17, 62, 63, 64, 65, 126, 127, 128, 129, 191, 192, 254, 255};
    const std::string breaks[] = {"\r", "\n", "\r\n", "\n\r", "\r\r\n"};
    for (const std::size_t length : lengths) {
        std::vector<std::size_t> at(std::begin(places), std::end(places));
        at.push_back(length - 1);
        at.push_back(length - 2);
        for (const std::size_t place : at) {
            for (const std::string& lineBreak : breaks) {
                if (place >= length || place + lineBreak.size() > length) continue;
                std::string text(length, 'x');
                text.replace(place, lineBreak.size(), lineBreak);
                expectLineBreaksAsReadByteByByte(text);
                for (const std::string& other : breaks) {
                    std::string two = text + std::string(300, 'y') + other + "z";
                    expectLineBreaksAsReadByteByByte(two);
                    expectLineBreaksAsReadByteByByte(other + std::string(300, 'y') + text);
                }
            }
        }
    }
}

// Texts where breaks come often and in every mix, as lines of a few bytes do.
TEST(Text, LineBreakScanOfDenseMixedBreaks) {
    std::uint32_t seed = 12345;
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
    for (int round = 0; round < 300; ++round) {
        std::string text(next() * 2, 'x');
        const std::uint32_t breakEvery = next() % 12 + 1;
        for (char& c : text) {
            const std::uint32_t pick = next();
            if (pick % breakEvery == 0) c = pick & 0x10 ? '\r' : '\n';
        }
        expectLineBreaksAsReadByteByByte(text);
    }
}

// Long stretches between breaks of one kind while the other kind comes often, both ways round.
TEST(Text, LineBreakScanAcrossLongStretches) {
    const std::string stretch(5000, 'x');
    EXPECT_EQ(crlfLineBreaks("a\rb\rc\r" + stretch + "\n"), "a\r\nb\r\nc\r\n" + stretch + "\r\n");
    EXPECT_EQ(crlfLineBreaks("a\nb\nc\n" + stretch + "\r"), "a\r\nb\r\nc\r\n" + stretch + "\r\n");
    EXPECT_EQ(findLineBreak(stretch + "\r" + stretch + "\n"), stretch.size());
    EXPECT_EQ(findLineBreak(stretch + "\n" + stretch + "\r"), stretch.size());
    EXPECT_EQ(findLineBreak(stretch), std::string::npos);
}

// A long text grows in its own memory: a stretch with bare breaks, one with CR LF only (which
// moves as it is), another with bare breaks, and CR LF pairs across 64 KiB boundaries.
TEST(Text, LongTextGrowsWithCrLfInItsOwnMemory) {
    std::string text;
    for (int i = 0; text.size() < 70'000; ++i) text += i % 2 == 0 ? "line\n" : "row\r";
    while (text.size() < 140'000) text += "pair\r\n";
    for (int i = 0; text.size() < 210'000; ++i) text += i % 2 == 0 ? "\n\r" : "x\r\n";
    text.replace(65535, 2, "\r\n");
    text.replace(131071, 2, "\r\n");
    const std::string expected = crlfLineBreaks(text);
    text.reserve(text.size() * 2);
    const char* storage = text.data();
    makeCrlfLineBreaks(text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.data(), storage);
}

// Long texts of CR LF pairs and bare breaks, ending at every place within their period, so that
// the pieces a long text is taken in start on each byte of a pair.
TEST(Text, LongTextKeepsPairsWholeWhereverItIsCut) {
    std::string lines;
    while (lines.size() < 1'000'000) lines += "y\r\nz\n";
    for (std::size_t extra = 0; extra < 5; ++extra) expectLineBreaksAsReadByteByByte(lines + std::string(extra, 'x'));
}

TEST(Text, TextWithCrLfBreaksOnlyIsLeftUncopied) {
    std::string text = "<APPLET>\r\n" + std::string(100, 'x') + "\r\n";
    const std::string before = text;
    const char* storage = text.data();
    makeCrlfLineBreaks(text);
    EXPECT_EQ(text, before);
    EXPECT_EQ(text.data(), storage);
}

TEST(Text, QuotedNamesStayOnOneLine) {
    EXPECT_EQ(quotedName("plain"), "'plain'");
    EXPECT_EQ(quotedName(std::string("a\nb\r\t\x01\x7F\\'", 9)), "'a\\nb\\r\\t\\x01\\x7F\\\\\\''");
    EXPECT_EQ(quotedName(std::string("nul\0x", 5)), "'nul\\x00x'");
    // C1 controls (NEL, CSI) are escaped too; other letters beyond ASCII stay.
    EXPECT_EQ(quotedName("a\xC2\x85"
                         "b\xC2\x9B"
                         "c\xC2\xA0\xC3\xA9"),
              "'a\\u0085b\\u009Bc\xC2\xA0\xC3\xA9'");
    // A long name is cut at a letter's start to a readable length.
    std::string letters;
    for (int i = 0; i < 1000; ++i) letters += "\xC3\xA9";
    const std::string cut = quotedName(letters);
    EXPECT_EQ(cut, "'" + letters.substr(0, 2 * MaxQuotedNameCharacters) + "...'");
    EXPECT_EQ(quotedName(std::string(MaxQuotedNameCharacters, 'k')),
              "'" + std::string(MaxQuotedNameCharacters, 'k') + "'");
    // Messages that set names in double quotes escape that quote instead.
    EXPECT_EQ(quotedName("say \"hi\"\n'x'", '"'), "\"say \\\"hi\\\"\\n'x'\"");
    EXPECT_EQ(quotedName(std::string(1000, 'k'), '"'), "\"" + std::string(MaxQuotedNameCharacters, 'k') + "...\"");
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

// A repeated entry is the joined list of that entry, for every count around the blocks that double.
TEST(CodeWriter, RepeatedEntriesAreTheJoinedList) {
    for (const std::string_view entry : {"", "x", "null", "100"}) {
        for (std::size_t count = 0; count <= 70; ++count) {
            SCOPED_TRACE(std::string(entry) + " x " + std::to_string(count));
            const std::string repeated =
                CodeWriter::build([&](CodeWriter& code) { code.paramRepeated("SOUNDS", count, entry).line("end"); });
            const std::string joined = CodeWriter::build([&](CodeWriter& code) {
                code.paramJoined("SOUNDS", count, [&](std::size_t) { return entry; }).line("end");
            });
            EXPECT_EQ(repeated, joined);
            EXPECT_EQ(repeated.capacity(), repeated.size());
        }
    }
}

// Steps whose two passes differ (a step that changes what it writes) stop a debug build at once.
TEST(CodeWriterDeathTest, PassesThatDisagreeAreCaught) {
    int pass = 0;
    EXPECT_DEBUG_DEATH(
        {
            const std::string code =
                CodeWriter::build([&](CodeWriter& code) { code.line(pass++ == 0 ? "short" : "longer text"); });
            EXPECT_EQ(code, "longer text\r\n");
        },
        "counting pass");
}

// Rows copied from the table itself, as it grows again and again under them.
TEST(TextColumns, RowsOfTheTableItselfAreAppendedWhileItsTextGrows) {
    TextColumns table(2);
    table.appendRow({"a row long enough to live outside any small-text buffer", ""});
    table.appendRow({"x", "second"});
    for (int i = 0; i < 200; ++i) table.appendRow({table.entry(i % 2, 0), table.entry(i % 2, 1)});
    ASSERT_EQ(table.rows(), 202u);
    for (std::size_t row = 0; row < table.rows(); ++row) {
        EXPECT_EQ(table.entry(row, 0), row % 2 ? "x" : "a row long enough to live outside any small-text buffer");
        EXPECT_EQ(table.entry(row, 1), row % 2 ? "second" : "");
    }
}

}  // namespace
}  // namespace quillon

#include "core/codegen/choice_lists.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(ColorList, EveryItemYieldsExactlyItsNumbersAndKeepsItsRunOfSpaces) {
    struct Case {
        const char* name;
        std::size_t spacesAfterHyphen;
        const char* value;
    };
    const Case cases[] = {
        {"Black", 15, "0,0,0"},      {"Blue", 16, "0,0,255"},      {"Red", 17, "255,0,0"},
        {"Green", 15, "0,255,0"},    {"Cyan", 16, "0,255,255"},    {"Magenta", 13, "255,0,255"},
        {"Yellow", 14, "255,255,0"}, {"White", 15, "255,255,255"},
    };
    ASSERT_EQ(std::size(cases), ColorList.size());
    for (std::size_t i = 0; i < ColorList.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(ColorList[i], std::string(c.name) + "  -" + std::string(c.spacesAfterHyphen, ' ') + c.value);
        EXPECT_EQ(colorValue(ColorList[i]), c.value) << ColorList[i];
    }
}

TEST(ColorValue, KeepsTheLastElevenCharactersTrimmed) {
    const std::pair<std::string, std::string> cases[] = {
        {"18,52,86", "18,52,86"},           // a picked colour text is its own value
        {"255,255,255", "255,255,255"},     // the longest colour text, exactly 11
        {"Navy - 0,0,128", "y - 0,0,128"},  // 14 characters: the last 11
        {"  0,0,1  ", "0,0,1"},             // short text, trimmed both ends
        {"   ", ""},                        // only spaces: an empty value, still written
        {"xy          ", "y"},              // 12 characters: the first is cut off
        {"red", "red"},
        {"Grün  -  0,255,0", "-  0,255,0"},  // the cut counts characters, not bytes
        {"Türkis 1,2,3ü", "rkis 1,2,3ü"},
        {"\t0,0,0\t", "\t0,0,0\t"},  // only spaces are trimmed
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(colorValue(text), value) << '"' << text << '"';
}

TEST(ColorValue, KeepsWholeCharactersOfALongText) {
    // Eleven two-byte characters after a prefix: the value is those 22 bytes, never half a one.
    const std::string eleven = "ääääääääääé";
    EXPECT_EQ(colorValue("prefix " + eleven), eleven);
}

TEST(LoopValue, TakesTheFirstTwoCharactersTrimmed) {
    const std::pair<std::string, std::string> cases[] = {
        {"0 - Infinite", "0"},
        {"1 time", "1"},
        {"9 times", "9"},
        {"10 times", "10"},
        {"100", "10"},
        {"7", "7"},
        {" 5", "5"},
        {"  ", ""},
        {"ab", "ab"},
        {"ñ3x", "ñ3"},
        // The word the wizard's caption offers means looping without end, in any case.
        {"Infinite", "0"},
        {"infinite", "0"},
        {" INFINITE loops", "0"},
        {"Infinite.", "0"},
        {"Infinitely", "In"},
        {"Infinit", "In"},
        {"in", "in"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(loopValue(text), value) << '"' << text << '"';
    for (std::size_t i = 0; i < LoopList.size(); ++i) EXPECT_EQ(loopValue(LoopList[i]), std::to_string(i));
}

TEST(SharedLists, ItemsInTheirOrder) {
    EXPECT_EQ(LoopList.front(), "0 - Infinite");
    EXPECT_EQ(LoopList[1], "1 time");
    EXPECT_EQ(LoopList.back(), "10 times");
    EXPECT_EQ(AlignList[2], "Bottom(Default)");
    EXPECT_EQ(AlignList.back(), "Absbottom");
    EXPECT_EQ(TargetList[0], "_Blank");
    EXPECT_EQ(TargetList[3], "_Top");
}

}  // namespace
}  // namespace quillon

#include "core/codegen/number_check.h"

#include <gtest/gtest.h>

#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

TEST(NumberRule, EachRuleRejectsWhatItSays) {
    struct Case {
        const NumberRule* rule;
        const char* text;
        bool rejected;
    };
    const NumberRule* notNegative = &NotNegativeRule;
    const NumberRule* positive = &PositiveRule;
    const Case cases[] = {
        // Typewriter width, height and speed: below 0; empty, 0 and a lone "-" pass.
        {notNegative, "-5", true},
        {notNegative, "0", false},
        {notNegative, "-", false},
        {notNegative, "", false},
        {notNegative, "-0.1", true},
        {notNegative, "-1px", true},
        {notNegative, "abc", false},
        {notNegative, " -3", true},
        {notNegative, "2500", false},
        // Typewriter font size: 0 and below, so empty and non-numeric texts too.
        {positive, "0", true},
        {positive, ".", true},
        {positive, "-", true},
        {positive, "", true},
        {positive, "x", true},
        {positive, "1", false},
        {positive, ".5", false},
        {positive, "12pt", false},
        // Animation sizes: non-empty text with value 0 or below.
        {&AnimWidthRule, "", false},
        {&AnimWidthRule, "0", true},
        {&AnimWidthRule, "-", true},
        {&AnimHeightRule, "abc", true},
        {&AnimHeightRule, "1", false},
        // Image pause: below -2.
        {&PauseRule, "-2", false},
        {&PauseRule, "-3", true},
        {&PauseRule, "-2.5", true},
        {&PauseRule, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule->rejectsText(c.text), c.rejected) << c.rule->message << " \"" << c.text << '"';
}

// A field that, like a real one, reports every change of its text to its check.
struct CheckedField {
    CheckedField(const NumberRule& rule, MessageBox& messages) : runner(rule, messages) {}

    void set(std::string value) {
        text = std::move(value);
        runner.textChanged(text, [this] { set(""); });
    }

    NumberCheckRunner runner;
    std::string text;
};

TEST(NumberCheckRunner, ARejectedChangeShowsItsMessageOnceAndEmptiesTheField) {
    testing::FakeDesktop desktop;
    CheckedField fontSize(PositiveRule, desktop.messages);
    fontSize.set("0");  // emptying gives "", which the rule rejects too; no second message
    EXPECT_EQ(fontSize.text, "");
    EXPECT_EQ(desktop.messages.shown, std::vector<std::string>{"This must be a positive value."});

    fontSize.set("1");
    fontSize.set("12");
    EXPECT_EQ(desktop.messages.shown.size(), 1u);
    fontSize.set("");  // deleting the last digit is a change the rule rejects
    EXPECT_EQ(desktop.messages.shown.size(), 2u);

    CheckedField width(NotNegativeRule, desktop.messages);
    width.set("-");
    width.set("-5");
    EXPECT_EQ(width.text, "");
    EXPECT_EQ(desktop.messages.shown.size(), 3u);
}

TEST(NumberCheckRunner, MembersThatKeepTheTextOnlyShowTheMessage) {
    testing::FakeDesktop desktop;
    CheckedField pause(PauseRule, desktop.messages);
    pause.set("-3");
    EXPECT_EQ(pause.text, "-3");
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_TRUE(desktop.messages.shown[0].starts_with("Enter a number greater than -3 for Pauses.\r\n"));
}

}  // namespace
}  // namespace quillon

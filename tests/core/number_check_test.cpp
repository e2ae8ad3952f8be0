#include "core/codegen/number_check.h"

#include <gtest/gtest.h>

#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

TEST(NumberCheck, EachMemberRejectsWhatItsRuleSays) {
    struct Case {
        WindowId window;
        const char* field;
        const char* text;
        bool rejected;
    };
    const Case cases[] = {
        // Typer width, height and speed: below 0; empty, 0 and a lone "-" pass.
        {WindowId::Typer, "Text13", "-5", true},   {WindowId::Typer, "Text13", "0", false},
        {WindowId::Typer, "Text13", "-", false},   {WindowId::Typer, "Text13", "", false},
        {WindowId::Typer, "Text13", "-0.1", true}, {WindowId::Typer, "Text12", "-1px", true},
        {WindowId::Typer, "Text12", "abc", false}, {WindowId::Typer, "Text18", "0", false},
        {WindowId::Typer, "Text18", " -3", true},  {WindowId::Typer, "Text18", "2500", false},
        // Typer font size: 0 and below, so empty and non-numeric texts too.
        {WindowId::Typer, "Text19", "0", true},    {WindowId::Typer, "Text19", ".", true},
        {WindowId::Typer, "Text19", "-", true},    {WindowId::Typer, "Text19", "", true},
        {WindowId::Typer, "Text19", "x", true},    {WindowId::Typer, "Text19", "1", false},
        {WindowId::Typer, "Text19", ".5", false},  {WindowId::Typer, "Text19", "12pt", false},
        // Anim sizes: non-empty text with value 0 or below.
        {WindowId::Anim, "Text20", "", false},     {WindowId::Anim, "Text20", "0", true},
        {WindowId::Anim, "Text20", "-", true},     {WindowId::Anim, "Text21", "abc", true},
        {WindowId::Anim, "Text21", "1", false},
        // ImgProps pause: below -2.
        {WindowId::ImgProps, "Text1", "-2", false}, {WindowId::ImgProps, "Text1", "-3", true},
        {WindowId::ImgProps, "Text1", "-2.5", true}, {WindowId::ImgProps, "Text1", "", false},
    };
    for (const Case& c : cases) {
        const NumberCheck* check = numberCheckFor(c.window, c.field);
        ASSERT_NE(check, nullptr) << c.field;
        EXPECT_EQ(check->rejectsText(c.text), c.rejected) << windowName(c.window) << '.' << c.field << " \"" << c.text
                                                          << '"';
    }
}

TEST(NumberCheck, MembersMessagesAndEmptying) {
    struct Member {
        WindowId window;
        const char* field;
        std::string message;
        bool empties;
    };
    const std::string positive = "This must be a positive value.";
    const Member members[] = {
        {WindowId::Typer, "Text13", positive, true},
        {WindowId::Typer, "Text12", positive, true},
        {WindowId::Typer, "Text18", positive, true},
        {WindowId::Typer, "Text19", positive, true},
        {WindowId::Anim, "Text20", "Enter a positive number for Applet Width.", false},
        {WindowId::Anim, "Text21", "Enter a positive number for Applet Height.", false},
        {WindowId::ImgProps, "Text1",
         "Enter a number greater than -3 for Pauses.\r\nUse -1 to pause until user clicks mouse on animation.\r\n"
         "Use -2 to pause until user moves mouse over animation.",
         false},
    };
    ASSERT_EQ(NumberChecks.size(), std::size(members));
    for (const Member& m : members) {
        const NumberCheck* check = numberCheckFor(m.window, m.field);
        ASSERT_NE(check, nullptr) << m.field;
        EXPECT_EQ(check->message, m.message) << m.field;
        EXPECT_EQ(check->emptiesField, m.empties) << m.field;
    }
    EXPECT_EQ(numberChecksOf(WindowId::Typer).size(), 4u);
    EXPECT_EQ(numberCheckFor(WindowId::Typer, "Text16"), nullptr);
    EXPECT_EQ(numberCheckFor(WindowId::Swirly, "Text10"), nullptr);
}

// A field that, like a real one, reports every change of its text to its check.
struct CheckedField {
    CheckedField(WindowId window, const char* name, MessageBox& messages)
        : runner(*numberCheckFor(window, name), messages) {}

    void set(std::string value) {
        text = std::move(value);
        runner.textChanged(text, [this] { set(""); });
    }

    NumberCheckRunner runner;
    std::string text;
};

TEST(NumberCheckRunner, ARejectedChangeShowsItsMessageOnceAndEmptiesTheField) {
    testing::FakeDesktop desktop;
    CheckedField fontSize(WindowId::Typer, "Text19", desktop.messages);
    fontSize.set("0");  // emptying gives "", which the rule rejects too; no second message
    EXPECT_EQ(fontSize.text, "");
    EXPECT_EQ(desktop.messages.shown, std::vector<std::string>{"This must be a positive value."});

    fontSize.set("1");
    fontSize.set("12");
    EXPECT_EQ(desktop.messages.shown.size(), 1u);
    fontSize.set("");  // deleting the last digit is a change the rule rejects
    EXPECT_EQ(desktop.messages.shown.size(), 2u);

    CheckedField width(WindowId::Typer, "Text13", desktop.messages);
    width.set("-");
    width.set("-5");
    EXPECT_EQ(width.text, "");
    EXPECT_EQ(desktop.messages.shown.size(), 3u);
}

TEST(NumberCheckRunner, MembersThatKeepTheTextOnlyShowTheMessage) {
    testing::FakeDesktop desktop;
    CheckedField pause(WindowId::ImgProps, "Text1", desktop.messages);
    pause.set("-3");
    EXPECT_EQ(pause.text, "-3");
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_TRUE(desktop.messages.shown[0].starts_with("Enter a number greater than -3 for Pauses.\r\n"));
}

TEST(TypingRefusal, FirstNonEmptyRejectedFieldGivesItsMessageAndEmptyTextsPass) {
    EXPECT_EQ(typingRefusal(WindowId::Typer, {{"Text13", ""}, {"Text12", ""}, {"Text18", ""}, {"Text19", ""}}),
              std::nullopt);
    EXPECT_EQ(typingRefusal(WindowId::Typer, {{"Text13", "0"}, {"Text19", "9"}}), std::nullopt);
    EXPECT_EQ(typingRefusal(WindowId::Typer, {{"Text19", "0"}}), "This must be a positive value.");
    EXPECT_EQ(typingRefusal(WindowId::Anim, {{"Text20", "10"}, {"Text21", "-1"}}),
              "Enter a positive number for Applet Height.");
    EXPECT_EQ(typingRefusal(WindowId::Typer, {{"Text16", "-5"}}), std::nullopt);  // not a checked field
}

}  // namespace
}  // namespace quillon

/*
 * Checks the clock editor's options, colour picking, refusals and its passage to the preview and
 * back. In the first test one window is filled step by step, refused for a missing height, then
 * accepted, and its input must survive the trip through the preview; after a return to the main
 * menu it opens blank. The second test covers the other refusal, an author's timezone with no
 * value. Both read the outcome from the recorded messages and the shell's state.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "core/applets/clock.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Packs red into the low byte, green into the next and blue above them: rgb(200, 0, 0) is simply
// 200. Components must stay within 0 to 255 or they run into each other.
constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red + green * 256u + blue * 65536u;
}

TEST(ClockWindow, TimezoneFieldTitleSelectDoneAndEditAppletKeepEverything) {
    GuiProgram program;
    auto& messages = program.desktop.messages.shown;
    // Used up in click order: the title gets red, Select gets a cancel.
    program.desktop.dialogs.colorChoices = {rgb(200, 0, 0), std::nullopt};
    std::string previewText;

    WindowSteps steps;
    steps.on("Clock", [&](QWidget* clock) {
        auto find = [clock](const char* name) { return clock->findChild<QWidget*>(name); };
        auto radio = [clock](const char* name) { return clock->findChild<QRadioButton*>(name); };
        EXPECT_EQ(clock->windowTitle(), "Clock Applet");
        auto* fonts = clock->findChild<QComboBox*>("Combo1");
        auto* colours = clock->findChild<QComboBox*>("Combo4");
        ASSERT_NE(fonts, nullptr);
        ASSERT_NE(colours, nullptr);
        EXPECT_EQ(fonts->count(), 5);
        EXPECT_EQ(colours->count(), 8);
        EXPECT_EQ(colours->currentIndex(), -1);
        EXPECT_EQ(colours->currentText(), "");
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"}) {
            ASSERT_NE(radio(option), nullptr) << option;
            EXPECT_FALSE(radio(option)->isChecked()) << option;
        }
        EXPECT_FALSE(find("Text4")->isVisible());
        EXPECT_FALSE(find("Label6")->isVisible());

        // The author's timezone shows the box; the reader's hides it and keeps its text.
        click(radio("Option3"));
        EXPECT_TRUE(find("Text4")->isVisible());
        EXPECT_TRUE(find("Label6")->isVisible());
        typeInto(find("Text4"), "-5");
        click(radio("Option4"));
        EXPECT_FALSE(find("Text4")->isVisible());
        click(radio("Option3"));
        EXPECT_TRUE(find("Text4")->isVisible());
        EXPECT_EQ(clock->findChild<QLineEdit*>("Text4")->text(), "-5");

        // The title takes a colour from the window's own dialog; "Select" the last one confirmed
        // there after a cancel. The main window's dialog object is not used.
        auto* title = clock->findChild<QLabel*>("Label5");
        EXPECT_EQ(title->text(), "CLOCK");
        QTest::mouseClick(title, Qt::LeftButton);
        // Once a colour is picked the label's text goes, so empty text stands for a filled swatch
        // in the checks here and after the preview.
        EXPECT_EQ(title->text(), "");
        QTest::mouseClick(clock->findChild<QLabel*>("Label4"), Qt::LeftButton);
        EXPECT_EQ(colours->currentText(), "200,0,0");
        EXPECT_EQ(clock->findChild<QLabel*>("Label4")->text(), "");
        // Zero means the shared object was not written to, since the red pick would have left 200
        // there.
        EXPECT_EQ(program.app.shell().commonDialog().color, 0u);

        // Done without a height: the message, the focus on the width, the window stays.
        find("Text3")->setFocus();
        typeInto(find("Text1"), "150");
        // Focus is moved off the width box again after typing there; otherwise the check that Done
        // puts the focus on it could pass without Done doing anything.
        find("Text3")->setFocus();
        click(find("Command1"));
        EXPECT_EQ(messages.back(), "Applet width and height properties are required.  Please enter them.");
        EXPECT_EQ(clock->focusWidget(), find("Text1"));
        EXPECT_TRUE(clock->isVisible());

        typeInto(find("Text2"), "30");
        typeInto(find("Text3"), "EST");
        fonts->setCurrentIndex(4);
        // The hour format and the timezone are separate groups: picking Option1 must leave Option3
        // checked, which is read back after the preview.
        click(radio("Option1"));
        click(clock->findChild<QCheckBox*>("Check1"));
        click(clock->findChild<QCheckBox*>("Check3"));

        click(find("Command1"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowClock); });
    ASSERT_TRUE(steps.done());

    // Written out from the input above: Option1 stands for clock type 24, Option3 for the author's
    // timezone, and the two ticked boxes for seconds and date. Font entry 4, the last of five, is
    // TimesRoman.
    ClockSettings expected;
    expected.width = "150";
    expected.height = "30";
    expected.backgroundColor = "200,0,0";
    expected.fontName = "TimesRoman";
    expected.trailingText = "EST";
    expected.clockType = "24";
    expected.showSeconds = true;
    expected.showDate = true;
    expected.timezoneMode = "author";
    expected.timezone = "-5";
    const auto& state = program.app.shell().state();
    EXPECT_EQ(state.generatedCode, buildClockCode(expected).value());
    EXPECT_EQ(previewText, state.generatedCode);
    EXPECT_EQ(state.appletKind, KindClock);
    EXPECT_EQ(messages.back(), clockNotice());

    // Edit applet showed the same window: options, checks, the timezone box and the swatches.
    EXPECT_EQ(program.app.windows().state(WindowClock), EditorState::Shown);
    // Finds the control in the loaded window at each call. The casts below are unchecked, so a
    // name must belong to a widget of the type it is cast to.
    auto control = [&](const char* name) { return program.control<QWidget>(WindowClock, name); };
    EXPECT_TRUE(static_cast<QRadioButton*>(control("Option1"))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(control("Option3"))->isChecked());
    EXPECT_TRUE(static_cast<QCheckBox*>(control("Check3"))->isChecked());
    EXPECT_FALSE(static_cast<QCheckBox*>(control("Check2"))->isChecked());
    EXPECT_TRUE(control("Text4")->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(control("Label5"))->text(), "");
    EXPECT_EQ(static_cast<QLabel*>(control("Label4"))->text(), "");
    EXPECT_EQ(static_cast<QComboBox*>(control("Combo1"))->count(), 5);

    // Loaded afresh after the return to the main menu: nothing chosen, the title and "Select" back.
    program.app.shell().returnToMainMenu();
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowClock), EditorState::NotLoaded);
    steps.on("Clock", [&](QWidget* clock) {
        EXPECT_EQ(clock->findChild<QLabel*>("Label5")->text(), "CLOCK");
        EXPECT_EQ(clock->findChild<QLabel*>("Label4")->text(), "Select");
        EXPECT_FALSE(clock->findChild<QRadioButton*>("Option3")->isChecked());
        EXPECT_FALSE(clock->findChild<QWidget*>("Text4")->isVisible());
        EXPECT_EQ(clock->findChild<QLineEdit*>("Text4")->text(), "");
        click(clock->findChild<QWidget*>("Command2"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowClock); });
    ASSERT_TRUE(steps.done());
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowClock), EditorState::NotLoaded);
}

// Picks the author's timezone and leaves its box empty while width and height are filled, so that
// the timezone is the sole ground for refusal.
TEST(ClockWindow, TimezoneRequiredOnlyForTheAuthorsTimezoneAndTheFocusStays) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("Clock", [&](QWidget* clock) {
        auto find = [clock](const char* name) { return clock->findChild<QWidget*>(name); };
        typeInto(find("Text1"), "150");
        typeInto(find("Text2"), "30");
        click(find("Option3"));
        // Focus is parked on an unrelated box so that a move would show. Unlike the size check,
        // this refusal leaves the focus where it was.
        find("Text3")->setFocus();
        click(find("Command1"));
        EXPECT_EQ(program.desktop.messages.shown,
                  std::vector<std::string>{"Enter a value for the Timezone.  For example, enter -5 for GMT -5."});
        EXPECT_EQ(clock->focusWidget(), find("Text3"));
        click(find("Command2"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowClock); });
    ASSERT_TRUE(steps.done());
    // Cancel after a refusal leaves no applet behind: the kind is still the one that stands for
    // none.
    EXPECT_EQ(program.app.shell().state().appletKind, KindNone);
}

}  // namespace
}  // namespace quillon::testing

/*
 * Tests the fade editor's four colours and two speed sliders, from the controls to the generated
 * page. Colours come from clicks on the Select labels or from typing, and a cancelled pick repeats
 * the colour the shared dialog object holds, so the order of the clicks decides the expected
 * values. The second test checks that an incomplete fade is refused and leaves the shell without
 * code.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "core/codegen/notices.h"
#include "core/scripts/fade_page.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Low byte red, then green, then blue: rgb(18, 52, 86) is 18 + 13312 + 5636096 = 5649426, which
// the window must show as 18,52,86.
constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red + green * 256u + blue * 65536u;
}

TEST(FadeWindow, SelectLabelsAndSlidersFillThePage) {
    GuiProgram program;
    // A colour confirmed earlier in the main window's dialog (in another editor): a cancelled
    // pick here reports it again.
    program.app.shell().commonDialog().color = rgb(18, 52, 86);
    // Two answers for three clicks: the first cancels, the second confirms white, and the third
    // click finds none left, which counts as a cancel.
    program.desktop.dialogs.colorChoices = {std::nullopt, rgb(255, 255, 255)};

    WindowSteps steps;
    steps.on("Fade", [&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Fade-in/Fade-out");
        for (const char* name : {"Slider1", "Slider2"}) {
            auto* slider = window->findChild<QSlider*>(name);
            ASSERT_NE(slider, nullptr) << name;
            EXPECT_EQ(slider->minimum(), 1);
            EXPECT_EQ(slider->maximum(), 255);
            EXPECT_EQ(slider->value(), 125);
            EXPECT_EQ(slider->tickInterval(), 16);
            EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        }
        for (const char* name : {"Label5", "Label7", "Label8", "Label9"})
            EXPECT_EQ(window->findChild<QLabel*>(name)->text(), "Select") << name;

        auto* fromSelect = window->findChild<QLabel*>("Label5");
        QTest::mouseClick(fromSelect, Qt::LeftButton);
        QTest::mouseClick(window->findChild<QLabel*>("Label7"), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QLabel*>("Label9"), Qt::LeftButton);  // cancelled
        EXPECT_EQ(window->findChild<QLineEdit*>("Text1")->text(), "18,52,86");
        EXPECT_EQ(window->findChild<QLineEdit*>("Text2")->text(), "255,255,255");
        // White again, not 18,52,86: the confirmed pick for Label7 replaced the colour held by the
        // shared dialog.
        EXPECT_EQ(window->findChild<QLineEdit*>("Text4")->text(), "255,255,255");
        EXPECT_EQ(fromSelect->text(), "");
        EXPECT_EQ(window->findChild<QLabel*>("Label8")->text(), "Select");
        typeInto(window->findChild<QWidget*>("Text3"), "0,0,128");

        // Arrow keys move by 1, page steps by 5.
        auto* fadeIn = window->findChild<QSlider*>("Slider1");
        fadeIn->setFocus();
        QTest::keyClick(fadeIn, Qt::Key_Right);
        QTest::keyClick(fadeIn, Qt::Key_PageUp);
        // 125 + 1 + 5 = 131, the value that must also reach the page as the fade-in speed.
        EXPECT_EQ(fadeIn->value(), 131);
        auto* fadeOut = window->findChild<QSlider*>("Slider2");
        fadeOut->setFocus();
        QTest::keyClick(fadeOut, Qt::Key_Home);
        // Home goes to the minimum, which is 1, so the slider cannot give a speed of zero.
        EXPECT_EQ(fadeOut->value(), 1);

        click(window->findChild<QWidget*>("Command1"));
    });
    steps.on("Preview", [](QWidget* preview) { preview->close(); });
    steps.run([&] { program.app.shell().openWindow(WindowFade); });
    ASSERT_TRUE(steps.done());

    FadeSettings expected;
    expected.fadeInFrom = "18,52,86";
    expected.fadeInTo = "255,255,255";
    expected.fadeInSpeed = 131;
    expected.fadeOutFrom = "0,0,128";
    expected.fadeOutTo = "255,255,255";
    expected.fadeOutSpeed = 1;
    EXPECT_EQ(program.app.shell().state().generatedCode, buildFadePage(expected).value());
    EXPECT_EQ(program.app.shell().state().appletKind, KindFade);
    // The whole list is compared, so a cancelled pick must not raise a message of its own.
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{wholeDocumentNotice()});
}

// Gives the fade-out its end colour but no start. The fade-in pair is empty altogether and, as the
// single expected message shows, raises no complaint of its own.
TEST(FadeWindow, AHalfGivenFadeIsRefusedAndTheWindowStays) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("Fade", [&](QWidget* window) {
        typeInto(window->findChild<QWidget*>("Text4"), "0,0,0");
        click(window->findChild<QWidget*>("Command1"));
        EXPECT_TRUE(window->isVisible());
        click(window->findChild<QWidget*>("Command2"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowFade); });
    ASSERT_TRUE(steps.done());
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{"Please provide a color to fade from."});
    EXPECT_EQ(program.app.shell().state().generatedCode, "");
    EXPECT_EQ(program.app.shell().state().appletKind, KindNone);
}

}  // namespace
}  // namespace quillon::testing

/*
 * Walks the billboard wizard from its image list through a settings page for each image to the
 * applet page and the preview, going back and forth on the way. Settings entered on one page must
 * still be there when it is shown again, so later checks rely on earlier input. At the end the
 * expected code is built from plain settings and compared with the shell's state and the preview
 * text, and the wizard must be back with its input.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "core/animation/billboard_wizard.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

TEST(BBWizardWindow, SteppingThroughTheImagesToWorkingCodeAndBackOnPageThree) {
    GuiProgram program;
    makeFiles(program.programDirectory.path(), {"a.gif", "b.gif"});
    auto& messages = program.desktop.messages.shown;
    program.desktop.dialogs.colorChoices = {std::nullopt};
    std::string previewText;

    WindowSteps steps;
    steps.on("BBWizard", [&](QWidget* wizard) {
        auto find = [wizard](const char* name) { return wizard->findChild<QWidget*>(name); };
        // Reads a field by name whatever its kind, trying a label, then a combo box, then a line
        // edit. The last is used without a check, so the name must exist as one of the three.
        auto text = [wizard](const char* name) {
            if (auto* label = wizard->findChild<QLabel*>(name)) return label->text().toStdString();
            if (auto* box = wizard->findChild<QComboBox*>(name)) return box->currentText().toStdString();
            return wizard->findChild<QLineEdit*>(name)->text().toStdString();
        };
        // The wizard opens with the focus on Next.
        EXPECT_EQ(wizard->focusWidget(), find("Command7"));
        auto arrow = [wizard] { return wizard->findChild<QLabel*>("Picture3")->accessibleName().toStdString(); };
        EXPECT_EQ(wizard->windowTitle(), "Billboard Wizard");
        EXPECT_EQ(text("Label11"), "Choose Billboard Images");
        EXPECT_EQ(text("Label6"), "Image:");
        auto* directions = wizard->findChild<QComboBox*>("Combo1");
        ASSERT_EQ(directions->count(), 4);
        EXPECT_EQ(directions->itemText(3), "From bottom to top");
        EXPECT_EQ(wizard->findChild<QComboBox*>("Combo2")->count(), 9);
        EXPECT_EQ(wizard->findChild<QComboBox*>("Combo3")->count(), 4);
        EXPECT_EQ(wizard->findChild<QComboBox*>("Combo4")->count(), 0);

        // Through page 2 with an empty list, and Done: the message, then page 1.
        click(find("Command7"));
        EXPECT_EQ(text("Label11"), "Set Billboard  Properties");
        // With no images the settings page still opens, numbered 1 but with an empty file name;
        // the refusal waits until Done.
        EXPECT_EQ(text("Label6"), "Image  1:");
        EXPECT_EQ(text("Label12"), "");
        click(find("Command6"));
        EXPECT_EQ(text("Label11"), "Set Applet Properties");
        click(find("Command2"));
        EXPECT_EQ(messages.back(), "You must enter an image into the Billboard Image List.");
        EXPECT_EQ(text("Label11"), "Choose Billboard Images");

        addImage(wizard, "a.gif");
        addImage(wizard, "b.gif");
        click(find("Command7"));
        EXPECT_EQ(text("Label12"), "a.gif");
        // Position 7 is just behind the prefilled scheme with its colon and two slashes, so typed
        // text continues the address instead of breaking it.
        EXPECT_EQ(wizard->findChild<QLineEdit*>("Text2")->cursorPosition(), 7);
        typeInto(find("Text2"), "one.example/");
        wizard->findChild<QComboBox*>("Combo3")->setCurrentIndex(3);
        // The first direction is stored as scroll(8) and the fourth as scroll(6). The box shows
        // these codes when a page is revisited, and the arrow must still come out right from the
        // code.
        directions->setCurrentIndex(0);
        EXPECT_EQ(arrow(), "arrow pointing right");

        click(find("Command6"));
        EXPECT_EQ(text("Label6"), "Image  2:");
        EXPECT_EQ(text("Label12"), "b.gif");
        // The second image starts with blank settings, not those of the first. An address box left
        // at this prefix counts as no address: the expected settings for this image hold an empty
        // string.
        EXPECT_EQ(text("Text2"), "http://");
        EXPECT_EQ(text("Combo1"), "");
        EXPECT_EQ(text("Combo3"), "");
        EXPECT_EQ(wizard->focusWidget(), find("Text2"));
        // A typed direction moves the arrow as it matches.
        typeInto(find("Combo1"), "From bottom to top");
        EXPECT_EQ(arrow(), "arrow pointing up");

        // Back to the first image: its stored code, its arrow.
        click(find("Command5"));
        EXPECT_EQ(text("Label6"), "Image  1:");
        EXPECT_EQ(text("Text2"), "http://one.example/");
        EXPECT_EQ(text("Combo1"), "scroll(8)");
        EXPECT_EQ(arrow(), "arrow pointing right");
        click(find("Command6"));
        EXPECT_EQ(text("Combo1"), "scroll(6)");
        click(find("Command6"));
        EXPECT_EQ(text("Label11"), "Set Applet Properties");

        // Previous on page 3 shows the last image's settings under the other title.
        click(find("Command4"));
        // Coming back from page 3 gives this title with a single space, while Next from page 1
        // gives two, so the two strings must not be merged.
        EXPECT_EQ(text("Label11"), "Set Billboard Properties");
        EXPECT_EQ(text("Label6"), "Image  2:");
        EXPECT_EQ(text("Combo1"), "scroll(6)");
        click(find("Command6"));

        typeInto(find("Text20"), "200");
        typeInto(find("Text21"), "100");
        typeInto(find("Text1"), "1.5");
        // A cancelled first pick in the window's own dialog gives black.
        QTest::mouseClick(find("Label16"), Qt::LeftButton);
        EXPECT_EQ(text("Combo4"), "0,0,0");
        wizard->findChild<QComboBox*>("Combo2")->setCurrentIndex(0);

        click(find("Command2"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowBBWizard); });
    ASSERT_TRUE(steps.done());

    BillboardSettings expected;
    expected.images = {"a.gif", "b.gif"};
    expected.imageSettings = {{"http://one.example/", "_Top", "scroll(8)"}, {"", "", "scroll(6)"}};
    expected.width = "200";
    expected.height = "100";
    expected.delaySeconds = "1.5";
    expected.backgroundColor = "0,0,0";
    expected.alignment = "Top";
    const auto& state = program.app.shell().state();
    EXPECT_EQ(state.generatedCode, buildBillboardCode(expected).value());
    // A delay of 1.5 seconds becomes 1.5 * 1000 = 1500 in the code. It is spelled out because the
    // comparison above takes its text from the builder and would not by itself show a wrong
    // factor.
    EXPECT_NE(state.generatedCode.find("<PARAM NAME=PAUSES VALUE=\"1500\">"), std::string::npos);
    EXPECT_EQ(previewText, state.generatedCode);
    EXPECT_EQ(state.appletKind, KindBillboardWizard);
    EXPECT_EQ(messages.back(), billboardNotice());

    EXPECT_EQ(program.app.windows().state(WindowBBWizard), EditorState::Shown);
    auto* wizard = program.app.windows().widget(WindowBBWizard);
    EXPECT_EQ(wizard->findChild<QLabel*>("Label11")->text(), "Set Applet Properties");
    // Edit applet returns to the page on which Done was clicked, not to page 1.
    EXPECT_TRUE(wizard->findChild<QWidget*>("Text20")->isVisible());
    EXPECT_EQ(wizard->findChild<QLineEdit*>("Text1")->text(), "1.5");
    EXPECT_EQ(wizard->findChild<QListWidget*>("List1")->count(), 2);
}

}  // namespace
}  // namespace quillon::testing

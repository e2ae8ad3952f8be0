/*
 * Walks the animation wizard through its three pages with real clicks and typing, and compares the
 * code it produces with code built from settings written out by hand. The picture files are
 * created before the window opens, because the picker lists the program's directory at its start.
 * Queued steps act on the wizard and then on the preview while the shell opens them, and the
 * checks after the run read the shell's state and the wizard as it was left. A separate test
 * covers where a new image lands when a row is merely current and when it is selected.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

#include "core/animation/anim_wizard.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Red is the lowest byte: rgb(12, 34, 56) is 12 + 34 * 256 + 56 * 65536 = 3678732. Each part must
// be at most 255, or it spills into the next one.
constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red + green * 256u + blue * 65536u;
}

// The label must exist, since the pointer found is used without a check.
QString labelText(QWidget* window, const char* name) { return window->findChild<QLabel*>(name)->text(); }

// Tab into the image list makes its first row current; with nothing selected the next image must
// still go to the end of the list, and a click still selects.
TEST(AnimWizardWindow, TabIntoTheImageListSelectsNothing) {
    GuiProgram program;
    makeFiles(program.programDirectory.path(), {"a.gif", "b.gif", "c.gif"});
    WindowSteps steps;
    steps.on("AnimWizard", [&](QWidget* wizard) {
        auto* list = wizard->findChild<QListWidget*>("List1");
        addImage(wizard, "a.gif");
        addImage(wizard, "b.gif");
        ASSERT_EQ(list->count(), 2);
        list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The selection is tested and not the current row, because Tab does make a row current and
        // insertion must ignore that.
        EXPECT_TRUE(list->selectedItems().isEmpty());
        addImage(wizard, "c.gif");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(2)->text(), "c.gif");
        // The click selects b.gif in row 1. The next image then takes row 1 and pushes b.gif down,
        // where an append would have left it in place.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        addImage(wizard, "a.gif");
        EXPECT_EQ(list->item(1)->text(), "a.gif") << "an image goes before the selected one";
        wizard->close();
    });
    steps.run([&] { program.app.shell().openWindow(WindowAnimWizard); });
    EXPECT_TRUE(steps.done());
}

TEST(AnimWizardWindow, ThreePagesToWorkingCodeAndBackOnPageThree) {
    GuiProgram program;
    makeFiles(program.programDirectory.path(), {"a.gif", "B.JPG", "notes.txt"});
    auto& messages = program.desktop.messages.shown;
    // The sound and colour dialogs get their results from here; both must be set before the steps
    // run.
    program.desktop.dialogs.fileChoices = {std::string("/home/ann/Sounds/Ding.AU")};
    program.desktop.dialogs.colorChoices = {rgb(12, 34, 56)};
    // Declared outside the steps so that the text read from the preview can still be compared
    // after the run.
    std::string previewText;

    WindowSteps steps;
    steps.on("AnimWizard", [&](QWidget* wizard) {
        auto find = [wizard](const char* name) { return wizard->findChild<QWidget*>(name); };
        auto combo = [wizard](const char* name) { return wizard->findChild<QComboBox*>(name); };
        EXPECT_EQ(wizard->windowTitle(), "Animation Wizard");
        EXPECT_EQ(labelText(wizard, "Label11"), "Choose Animation Images");
        EXPECT_EQ(labelText(wizard, "Label5").toStdString(), AnimWizardPages[0].instruction);
        EXPECT_EQ(combo("Combo1")->count(), 9);
        EXPECT_EQ(combo("Combo2")->count(), 4);
        EXPECT_EQ(combo("Combo3")->count(), 11);
        EXPECT_EQ(combo("Combo3")->currentText(), "0 - Infinite");
        EXPECT_EQ(combo("Combo4")->count(), 8);
        EXPECT_EQ(wizard->findChild<QLineEdit*>("Text2")->text(), "http://");
        // The picker starts in the program's directory and lists its pictures only.
        waitForStartFolders(wizard);
        EXPECT_EQ(wizard->findChild<QListWidget*>("File1")->count(), 2);

        // Straight through to Done with no images: the message, then page 1 again.
        click(find("Command7"));
        EXPECT_EQ(labelText(wizard, "Label11"), "Set Animation Properties");
        // Which page is showing is told by its controls as well as its title: Text1 belongs to
        // page 2, while the Next button of page 1 must be hidden.
        EXPECT_TRUE(find("Text1")->isVisible());
        EXPECT_FALSE(find("Command7")->isVisible());
        click(find("Command6"));
        EXPECT_EQ(labelText(wizard, "Label11"), "Set Applet Properties");
        EXPECT_TRUE(find("Command2")->isVisible());
        click(find("Command2"));
        EXPECT_EQ(messages.back(), "You must enter an image into the Animation Image List.");
        EXPECT_EQ(labelText(wizard, "Label11"), "Choose Animation Images");
        EXPECT_TRUE(find("File1")->isVisible());

        addImage(wizard, "a.gif");
        addImage(wizard, "B.JPG");
        // The same picture is added twice on purpose: duplicates are kept, and the list must hold
        // three rows.
        addImage(wizard, "a.gif");
        click(find("Command7"));
        typeInto(find("Text1"), "250");
        typeInto(find("Text2"), "example.org/");
        combo("Combo2")->setCurrentIndex(0);
        click(find("Command3"));
        // The chosen path is cut to its file name and put in lower case, so ".../Ding.AU" becomes
        // "ding.au".
        EXPECT_EQ(wizard->findChild<QLineEdit*>("Text3")->text(), "ding.au");
        // Back and forth keeps every field.
        click(find("Command5"));
        EXPECT_EQ(labelText(wizard, "Label11"), "Choose Animation Images");
        click(find("Command7"));
        EXPECT_EQ(wizard->findChild<QLineEdit*>("Text1")->text(), "250");
        click(find("Command6"));

        // Done without a width: the message and the focus on the width box, page 3 stays.
        typeInto(find("Text21"), "50");
        click(find("Command2"));
        EXPECT_EQ(messages.back(), "Applet width and height properties are required.  Please enter them.");
        EXPECT_EQ(wizard->focusWidget(), find("Text20"));
        EXPECT_EQ(labelText(wizard, "Label11"), "Set Applet Properties");

        typeInto(find("Text20"), "100");
        // Clicking the label opens the colour dialog, whose scripted answer appears in Combo4 as
        // decimal red, green and blue.
        QTest::mouseClick(find("Label13"), Qt::LeftButton);
        EXPECT_EQ(combo("Combo4")->currentText(), "12,34,56");
        EXPECT_EQ(labelText(wizard, "Label13"), "");
        // Index 2 is "Bottom(Default)" and index 3 of the loop list is "3 times", as index 0 means
        // infinite.
        combo("Combo1")->setCurrentIndex(2);
        combo("Combo3")->setCurrentIndex(3);

        click(find("Command2"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        // The cast relies on this step being run for the preview window. The code is copied out
        // before the click leaves the preview.
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowAnimWizard); });
    ASSERT_TRUE(steps.done());

    AnimWizardSettings expected;
    expected.images = {"a.gif", "B.JPG", "a.gif"};
    expected.frameDelay = "250";
    expected.linkUrl = "http://example.org/";
    expected.linkTarget = "_Blank";
    expected.soundFile = "ding.au";
    expected.width = "100";
    expected.height = "50";
    expected.backgroundColor = "12,34,56";
    expected.alignment = "Bottom(Default)";
    expected.loops = "3 times";
    const auto& state = program.app.shell().state();
    // value() needs a successful result, which these settings give because they have an image, a
    // width and a height.
    EXPECT_EQ(state.generatedCode, buildAnimWizardCode(expected).value());
    EXPECT_EQ(previewText, state.generatedCode);
    EXPECT_EQ(state.appletKind, KindAnimationWizard);
    // The notice being the last message shows that no refusal followed the final Done.
    EXPECT_EQ(messages.back(), animWizardNotice());

    // Edit applet shows the same wizard on page 3 with everything as it was.
    EXPECT_EQ(program.app.windows().state(WindowAnimWizard), EditorState::Shown);
    auto* wizard = program.app.windows().widget(WindowAnimWizard);
    EXPECT_EQ(labelText(wizard, "Label11"), "Set Applet Properties");
    EXPECT_TRUE(wizard->findChild<QWidget*>("Text20")->isVisible());
    EXPECT_EQ(wizard->findChild<QLineEdit*>("Text20")->text(), "100");
    EXPECT_EQ(wizard->findChild<QListWidget*>("List1")->count(), 3);
    // Still eight entries, as at the start: choosing a custom colour doesn't lengthen the list.
    EXPECT_EQ(wizard->findChild<QComboBox*>("Combo4")->count(), 8);
}

}  // namespace
}  // namespace quillon::testing

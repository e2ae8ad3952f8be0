/*
 * Drives one editor window through a whole visit and checks what it leaves behind. The desktop's
 * answers are queued first, then steps tied to window names are registered, and no window is
 * opened until run is called. The first step fills the form and presses Done, the preview step
 * goes back to it, and the checks after run compare the generated code and the kept fields with
 * settings written out by hand. A second run opens the window afresh. Messages add up through the
 * first run, so their counts depend on the order of actions.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/applets/typewriter.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Red goes in the lowest byte, then green, then blue: rgb(18, 52, 86) is 18 + 13312 + 5636096 =
// 5649426, which the window must show as "18,52,86".
constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red + green * 256u + blue * 65536u;
}

const std::string Positive = "This must be a positive value.";

std::string helpFor(std::string_view control) {
    for (const HoverHelp& entry : TypewriterHelpTexts)
        if (entry.control == control) return std::string(entry.text);
    return {};
}

TEST(TyperWindow, ChecksHelpTextsSelectBrowseDoneAndEditAppletKeepEverything) {
    GuiProgram program;
    auto& messages = program.desktop.messages.shown;
    // The queue answers the two Select clicks in order: a colour for Label1, then a cancel for
    // Label2.
    program.desktop.dialogs.colorChoices = {rgb(18, 52, 86), std::nullopt};
    program.desktop.dialogs.fileChoices = {std::string("/home/ann/Web/Paper.GIF")};
    std::string previewText;

    WindowSteps steps;
    steps.on("Typer", [&](QWidget* typer) {
        auto find = [typer](const char* name) { return typer->findChild<QWidget*>(name); };
        auto* loops = typer->findChild<QComboBox*>("Combo7");
        ASSERT_NE(loops, nullptr);
        EXPECT_EQ(loops->currentText(), "0 - Infinite");
        // The combo box shows its starting text with no row selected, so the index is -1 although
        // the text is there.
        EXPECT_EQ(loops->currentIndex(), -1);
        EXPECT_EQ(loops->count(), 11);
        for (const char* colours : {"Combo4", "Combo6"}) {
            auto* box = typer->findChild<QComboBox*>(colours);
            EXPECT_EQ(box->count(), 8);
            EXPECT_EQ(box->itemText(2), "Red  -                 255,0,0");
            EXPECT_EQ(box->currentText(), "");
        }
        EXPECT_EQ(typer->findChild<QComboBox*>("Combo1")->count(), 5);

        // Number checks: typing, and text set by the program.
        typeInto(find("Text13"), "-5");
        // Each refusal adds one message and empties the field, so the count goes to 1 here, 2
        // after the font size and 3 after Text18.
        EXPECT_EQ(messages, std::vector<std::string>{Positive});
        EXPECT_EQ(typer->findChild<QLineEdit*>("Text13")->text(), "");
        typeInto(find("Text13"), "0");  // 0 passes
        typeInto(find("Text19"), "0");  // the font size rejects it; its emptying is not checked again
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_EQ(typer->findChild<QLineEdit*>("Text19")->text(), "");
        // setText sends no key events, so this holds only if the check hangs on the change of
        // text, not on typing.
        typer->findChild<QLineEdit*>("Text18")->setText("-3");
        EXPECT_EQ(messages.size(), 3u);
        EXPECT_EQ(typer->findChild<QLineEdit*>("Text18")->text(), "");

        // Hover help: listed controls put their text into Label34; others leave it.
        auto* help = typer->findChild<QLabel*>("Label34");
        EXPECT_EQ(help->text().toStdString(), "");
        QTest::mouseMove(find("Text18"));
        EXPECT_EQ(help->text().toStdString(), helpFor("Text18"));
        QTest::mouseMove(find("Label33"));
        EXPECT_EQ(help->text().toStdString(), helpFor("Label33"));
        QTest::mouseMove(find("Combo1"));
        EXPECT_EQ(help->text().toStdString(), helpFor("Label33"));
        // A plain text edit gets its mouse events on the viewport, so the move is sent there and
        // not to the edit.
        QTest::mouseMove(typer->findChild<QPlainTextEdit*>("Text16")->viewport());
        EXPECT_EQ(help->text().toStdString(), helpFor("Text16"));

        // Select uses the window's own dialog: the cancelled second pick gives its last colour.
        auto* textSelect = typer->findChild<QLabel*>("Label1");
        auto* backSelect = typer->findChild<QLabel*>("Label2");
        QTest::mouseClick(textSelect, Qt::LeftButton);
        EXPECT_EQ(textSelect->text(), "");
        EXPECT_EQ(typer->findChild<QComboBox*>("Combo6")->currentText(), "18,52,86");
        QTest::mouseClick(backSelect, Qt::LeftButton);
        EXPECT_EQ(typer->findChild<QComboBox*>("Combo4")->currentText(), "18,52,86");
        // Had Select gone through the shell's shared dialog, the picked colour 5649426 would be
        // here instead of 0.
        EXPECT_EQ(program.app.shell().commonDialog().color, 0u);

        click(find("Command12"));
        EXPECT_EQ(typer->findChild<QLineEdit*>("Text17")->text(), "paper.gif");
        ASSERT_FALSE(program.desktop.dialogs.seen.empty());
        EXPECT_EQ(program.desktop.dialogs.seen.back().title, "Browse...");

        // Done without a height: the message, the focus on the width, the window stays.
        find("Text16")->setFocus();
        click(find("Command1"));
        EXPECT_EQ(messages.back(), "Applet width and height properties are required.  Please enter them.");
        EXPECT_EQ(typer->focusWidget(), find("Text13"));
        EXPECT_TRUE(typer->isVisible());

        click(find("SSCommand1"));
        typeInto(find("Text16"), "Hello");
        typeInto(find("Text12"), "40");
        // Text13 still holds the 0 typed earlier, and typing would add to it, so Backspace takes
        // it out first. Emptying the field this way must raise no message, or the total of 5 below
        // would be off.
        find("Text13")->setFocus();
        QTest::keyClick(find("Text13"), Qt::Key_Backspace);
        typeInto(find("Text13"), "300");
        typeInto(find("Text18"), "0");
        typeInto(find("Text19"), "14");
        click(find("Check1"));
        loops->setCurrentIndex(10);
        typer->findChild<QComboBox*>("Combo1")->setCurrentIndex(1);

        click(find("Command1"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowTyper); });
    ASSERT_TRUE(steps.done());

    // Row 10 of Combo7 gives "10 times" and row 1 of Combo1 gives Courier. Both colours are equal
    // because the cancelled pick repeated the first one.
    TypewriterSettings expected;
    expected.text = "Hello";
    expected.fontName = "Courier";
    expected.fontSize = "14";
    expected.bold = true;
    expected.textColor = "18,52,86";
    expected.backgroundImage = "paper.gif";
    expected.backgroundColor = "18,52,86";
    expected.loops = "10 times";
    expected.width = "300";
    expected.height = "40";
    expected.speed = "0";
    const auto& state = program.app.shell().state();
    // The expected code comes from the builder, so this tests how the form's fields reach the
    // settings, not the wording of the code.
    EXPECT_EQ(state.generatedCode, buildTypewriterCode(expected).value());
    EXPECT_EQ(previewText, state.generatedCode);
    EXPECT_EQ(state.appletKind, KindTypewriter);
    // Five in all: three refused numbers, the missing height, and the notice, which must come
    // last.
    EXPECT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages.back(), typewriterNotice());
    EXPECT_NE(std::find(program.desktop.log.begin(), program.desktop.log.end(), "help: typewriter-text"),
              program.desktop.log.end());

    // Edit applet showed the same window: fields, check boxes, swatches and help text as left.
    EXPECT_EQ(program.app.windows().state(WindowTyper), EditorState::Shown);
    auto control = [&](const char* name) { return program.control<QWidget>(WindowTyper, name); };
    EXPECT_EQ(static_cast<QLineEdit*>(control("Text13"))->text(), "300");
    EXPECT_EQ(static_cast<QLineEdit*>(control("Text17"))->text(), "paper.gif");
    EXPECT_TRUE(static_cast<QCheckBox*>(control("Check1"))->isChecked());
    EXPECT_FALSE(static_cast<QCheckBox*>(control("Check2"))->isChecked());
    EXPECT_EQ(static_cast<QComboBox*>(control("Combo7"))->currentText(), "10 times");
    EXPECT_EQ(static_cast<QComboBox*>(control("Combo7"))->count(), 11);
    EXPECT_EQ(static_cast<QLabel*>(control("Label1"))->text(), "");
    EXPECT_EQ(static_cast<QLabel*>(control("Label2"))->text(), "");
    EXPECT_EQ(static_cast<QLabel*>(control("Label34"))->text().toStdString(), helpFor("Text16"));
    EXPECT_EQ(static_cast<QPlainTextEdit*>(control("Text16"))->toPlainText(), "Hello");

    // A window loaded afresh has "Select" again and a dialog object of its own that starts black.
    program.app.shell().returnToMainMenu();
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowTyper), EditorState::NotLoaded);
    // The only answer is a cancel, with no earlier pick to fall back on. A dialog kept from the
    // first window would give 18,52,86 instead of 0,0,0.
    program.desktop.dialogs.colorChoices = {std::nullopt};
    steps.on("Typer", [&](QWidget* typer) {
        EXPECT_EQ(typer->findChild<QComboBox*>("Combo7")->currentText(), "0 - Infinite");
        EXPECT_EQ(typer->findChild<QLineEdit*>("Text13")->text(), "");
        auto* select = typer->findChild<QLabel*>("Label2");
        EXPECT_EQ(select->text(), "Select");
        QTest::mouseClick(select, Qt::LeftButton);
        EXPECT_EQ(typer->findChild<QComboBox*>("Combo4")->currentText(), "0,0,0");
        click(typer->findChild<QWidget*>("Command2"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowTyper); });
    ASSERT_TRUE(steps.done());
    QApplication::processEvents();
    // Cancel unloads the window, whereas Edit applet left it shown with its fields.
    EXPECT_EQ(program.app.windows().state(WindowTyper), EditorState::NotLoaded);
}

}  // namespace
}  // namespace quillon::testing

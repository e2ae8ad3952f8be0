#include <QComboBox>
#include <QLabel>

#include "core/applets/swirly.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

TEST(SwirlyWindow, DoneHandsTheCodeToThePreviewAndEditAppletKeepsTheFields) {
    GuiProgram program;
    program.desktop.dialogs.colorChoices = {18u + 52u * 256u + 86u * 65536u};
    std::string previewText;

    WindowSteps steps;
    steps.on("Swirly", [&](QWidget* swirly) {
        auto* fonts = swirly->findChild<QComboBox*>("Combo1");
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(fonts->count(), 5);
        EXPECT_EQ(fonts->currentText(), "");
        typeInto(swirly->findChild<QWidget*>("Text7"), "Hello");
        QTest::keyClick(swirly->findChild<QWidget*>("Text7"), Qt::Key_Return);
        typeInto(swirly->findChild<QWidget*>("Text7"), "World");
        typeInto(swirly->findChild<QWidget*>("Text10"), "200");
        typeInto(swirly->findChild<QWidget*>("Text11"), "75");
        auto* select = swirly->findChild<QLabel*>("Label5");
        QTest::mouseClick(select, Qt::LeftButton);
        EXPECT_EQ(select->text(), "");
        EXPECT_EQ(swirly->findChild<QLineEdit*>("Text1")->text(), "18,52,86");

        click(swirly->findChild<QWidget*>("Command1"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(steps.done());

    SwirlySettings expected;
    expected.text = "Hello\r\nWorld";
    expected.width = "200";
    expected.height = "75";
    expected.backgroundColor = "18,52,86";
    EXPECT_EQ(program.app.shell().state().generatedCode, buildSwirlyCode(expected).value());
    EXPECT_EQ(previewText, program.app.shell().state().generatedCode);
    EXPECT_EQ(program.app.shell().state().appletKind, KindSwirly);
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{swirlyNotice()});

    // Edit applet brought back the same window with its fields and its swatch.
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::Shown);
    EXPECT_EQ(program.control<QLineEdit>(WindowSwirly, "Text10")->text(), "200");
    EXPECT_EQ(program.control<QLabel>(WindowSwirly, "Label5")->text(), "");
    EXPECT_EQ(program.control<QComboBox>(WindowSwirly, "Combo1")->count(), 5);

    program.app.shell().returnToMainMenu();
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::NotLoaded);
}

TEST(SwirlyWindow, MissingHeightShowsTheMessageAndFocusesTheWidth) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("Swirly", [&](QWidget* swirly) {
        typeInto(swirly->findChild<QWidget*>("Text7"), "Hello");
        typeInto(swirly->findChild<QWidget*>("Text10"), "200");
        // A font name is kept as typed, not completed to a list item.
        QApplication::setActiveWindow(swirly);
        typeInto(swirly->findChild<QComboBox*>("Combo1")->lineEdit(), "Ari");
        EXPECT_EQ(swirly->findChild<QComboBox*>("Combo1")->currentText(), "Ari");
        swirly->findChild<QWidget*>("Text7")->setFocus();
        click(swirly->findChild<QWidget*>("Command1"));
        EXPECT_TRUE(swirly->isVisible());
        EXPECT_EQ(swirly->focusWidget(), swirly->findChild<QWidget*>("Text10"));
        click(swirly->findChild<QWidget*>("Command2"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(steps.done());
    EXPECT_EQ(program.desktop.messages.shown,
              std::vector<std::string>{"Applet width and height properties are required.  Please enter them."});
    EXPECT_EQ(program.app.shell().state().generatedCode, "");
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::NotLoaded);
}

}  // namespace
}  // namespace quillon::testing

/*
 * Drives the status bar text editor through scripted window steps, from opening it to the code
 * preview and back. The typed text becomes a page in the shell's state and the preview must show
 * that same page, so both are compared with what buildStatusBarPage makes from the same text. A
 * second test covers an empty text and Cancel.
 */
#include <QLabel>
#include <QLineEdit>

#include "core/codegen/notices.h"
#include "core/scripts/status_bar.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

TEST(StatusBarWindow, DoneHandsTheWholePageToThePreview) {
    GuiProgram program;
    std::string previewText;

    WindowSteps steps;
    steps.on("StatusBar", [&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Status Bar Scrolling Text");
        EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Type the text you wish to scroll in the status bar:");
        EXPECT_EQ(window->findChild<QLineEdit*>("Text1")->text(), "");
        // The quotes are typed as they stand, and the expected page below is built from the same
        // text, so the comparison covers them too.
        typeInto(window->findChild<QWidget*>("Text1"), "Welcome to \"my\" page");
        click(window->findChild<QWidget*>("Command1"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowStatusBar); });
    ASSERT_TRUE(steps.done());

    const std::string expected = buildStatusBarPage({"Welcome to \"my\" page"});
    EXPECT_EQ(program.app.shell().state().generatedCode, expected);
    EXPECT_EQ(previewText, expected);
    EXPECT_EQ(program.app.shell().state().appletKind, KindStatusBar);
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{wholeDocumentNotice()});
    // The typed text outlives the trip to the preview; the window is unloaded by the return to the
    // main menu below.
    EXPECT_EQ(program.control<QLineEdit>(WindowStatusBar, "Text1")->text(), "Welcome to \"my\" page");

    program.app.shell().returnToMainMenu();
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowStatusBar), EditorState::NotLoaded);
}

TEST(StatusBarWindow, EmptyTextIsAllowedAndCancelUnloads) {
    GuiProgram program;
    WindowSteps done;
    done.click("StatusBar", "Command1").on("Preview", [](QWidget* preview) { preview->close(); });
    done.run([&] { program.app.shell().openWindow(WindowStatusBar); });
    ASSERT_TRUE(done.done());
    EXPECT_EQ(program.app.shell().state().generatedCode, buildStatusBarPage({}));

    // Cancel is tried in the same program, after a page has been generated, and must leave the
    // window unloaded.
    WindowSteps cancel;
    cancel.click("StatusBar", "Command2");
    cancel.run([&] { program.app.shell().openWindow(WindowStatusBar); });
    ASSERT_TRUE(cancel.done());
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowStatusBar), EditorState::NotLoaded);
}

}  // namespace
}  // namespace quillon::testing

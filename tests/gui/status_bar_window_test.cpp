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

    whenModal("StatusBar", [&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Status Bar Scrolling Text");
        EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Type the text you wish to scroll in the status bar:");
        EXPECT_EQ(window->findChild<QLineEdit*>("Text1")->text(), "");
        typeInto(window->findChild<QWidget*>("Text1"), "Welcome to \"my\" page");
        whenModal("Preview", [&](QWidget* preview) {
            previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
            click(preview->findChild<QWidget*>("Command3"));  // Edit applet
        });
        click(window->findChild<QWidget*>("Command1"));
    });
    program.app.shell().openWindow(WindowId::StatusBar);

    const std::string expected = buildStatusBarPage({"Welcome to \"my\" page"});
    EXPECT_EQ(program.app.shell().state().GeneratedCode, expected);
    EXPECT_EQ(previewText, expected);
    EXPECT_EQ(program.app.shell().state().AppletKind, KindStatusBar);
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{wholeDocumentNotice()});
    EXPECT_EQ(program.control<QLineEdit>(WindowId::StatusBar, "Text1")->text(), "Welcome to \"my\" page");

    program.app.shell().returnToMainMenu();
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowId::StatusBar), EditorState::NotLoaded);
}

TEST(StatusBarWindow, EmptyTextIsAllowedAndCancelUnloads) {
    GuiProgram program;
    whenModal("StatusBar", [&](QWidget* window) {
        whenModal("Preview", [&](QWidget* preview) { preview->close(); });
        click(window->findChild<QWidget*>("Command1"));
    });
    program.app.shell().openWindow(WindowId::StatusBar);
    EXPECT_EQ(program.app.shell().state().GeneratedCode, buildStatusBarPage({}));

    whenModal("StatusBar", [&](QWidget* window) { click(window->findChild<QWidget*>("Command2")); });
    program.app.shell().openWindow(WindowId::StatusBar);
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowId::StatusBar), EditorState::NotLoaded);
}

}  // namespace
}  // namespace quillon::testing

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>

#include "core/applets/swirly.h"
#include "core/shell/browser_preview.h"
#include "core/shell/player.h"
#include "core/shell/program_settings.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Opens the preview window on the code and runs `action` inside it.
void withPreview(GuiProgram& program, const std::string& code, std::function<void(gui::PreviewWindow*)> action) {
    program.app.shell().state().generatedCode = code;
    bool ran = false;
    WindowSteps steps;
    steps.on("Preview", [&](QWidget* preview) {
        action(static_cast<gui::PreviewWindow*>(preview));
        ran = true;
        preview->close();
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Preview); });
    EXPECT_TRUE(ran);
}

void select(QPlainTextEdit* box, int start, int length) {
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

TEST(PreviewWindow, ShowsTheGeneratedCodeByteForByte) {
    GuiProgram program;
    // CR LF lines, a tab, a no-break space and letters beyond ASCII.
    const std::string code =
        "<APPLET CODE=\"Huewhirl.class\">\r\n\t<PARAM NAME=TEXT "
        "VALUE=\"caf\xC3\xA9\xC2\xA0\xF0\x9F\x98\x80\">\r\n</APPLET>\r\n";
    withPreview(program, code, [&](gui::PreviewWindow* preview) {
        EXPECT_EQ(preview->windowTitle(), "Code Preview Box");
        EXPECT_EQ(preview->codeText(), code);
        EXPECT_EQ(preview->findChild<QPlainTextEdit*>("Text1")->document()->blockCount(), 4);
        EXPECT_FALSE(preview->findChild<QWidget*>("Text2")->isVisible());
        for (const char* name : {"Picture1", "SSCommand1", "SSCommand2", "SSCommand3", "Command1", "Command2",
                                 "Command3", "Label6", "Label1", "Label2"})
            EXPECT_TRUE(preview->findChild<QWidget*>(name)->isVisible()) << name;
        EXPECT_EQ(preview->findChild<QLabel*>("Label2")->text(),
                  "Or press the preview button to preview the applet in your browser.  If you wish to change the "
                  "applet code you can do so manually or click the \"Edit Applet\" button to go back and change the "
                  "applet properties.");
        const QRect screen = preview->screen()->geometry();
        EXPECT_NEAR(preview->frameGeometry().center().x(), screen.center().x(), 2);
        EXPECT_NEAR(preview->frameGeometry().center().y(), screen.center().y(), 2);
        QTest::keyClick(preview->findChild<QWidget*>("Text1"), Qt::Key_F1);
    });
    EXPECT_EQ(program.desktop.log, std::vector<std::string>{"help: code-preview"});
}

TEST(PreviewWindow, AltWithAMenusLetterOpensThatMenuAndItsLetterRunsTheCommand) {
    GuiProgram program;
    program.app.windows().show(WindowSwirly);
    program.app.windows().hide(WindowSwirly);
    program.app.shell().state().appletKind = KindSwirly;
    // The buttons "Edit applet" and "Preview" share their letters with the Edit and Preview menus.
    for (const auto& [letter, menu] : {std::pair{Qt::Key_E, "&Edit"}, std::pair{Qt::Key_P, "&Preview"}}) {
        withPreview(program, "x", [&](gui::PreviewWindow* preview) {
            preview->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
            QTest::keyClick(preview->findChild<QWidget*>("Text1"), letter, Qt::AltModifier);
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr) << menu;
            EXPECT_EQ(popup->title(), menu);
            QTest::keyClick(popup, Qt::Key_Escape);
        });
    }
    // Alt+E, E goes back to the editor.
    WindowSteps steps;
    steps.on("Preview", [&](QWidget* preview) {
        preview->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        QTest::keyClick(preview->findChild<QWidget*>("Text1"), Qt::Key_E, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Preview); });
    ASSERT_TRUE(steps.done());
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowId::Preview), EditorState::NotLoaded);
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::Shown);
}

// Long code lines need a wider box: the author may make the window larger, and the box grows
// with it; the window never shrinks below the size it opens with.
TEST(PreviewWindow, TheWindowCanBeResizedAndTheCodeBoxGrowsWithIt) {
    GuiProgram program;
    withPreview(program, "<APPLET>\r\n", [&](gui::PreviewWindow* preview) {
        auto* box = preview->findChild<QPlainTextEdit*>("Text1");
        const QSize opened = preview->size();
        const QSize boxOpened = box->size();
        preview->resize(opened + QSize(300, 200));
        QApplication::processEvents();
        EXPECT_EQ(preview->size(), opened + QSize(300, 200));
        EXPECT_EQ(box->width(), boxOpened.width() + 300);
        // The wrapped texts above it may take fewer lines in a wider window.
        EXPECT_GE(box->height(), boxOpened.height() + 200);
        preview->resize(opened - QSize(200, 200));
        QApplication::processEvents();
        EXPECT_EQ(preview->size(), opened);
    });
}

TEST(PreviewWindow, ClipboardActionsWorkOnTheCodeAsTheCoreSeesIt) {
    GuiProgram program;
    FakeClipboard& clipboard = program.desktop.clipboard;
    // "😀" is two UTF-16 units and four bytes; "€" one unit and three bytes.
    withPreview(program, "\xF0\x9F\x98\x80\xE2\x82\xAC\r\nline two\r\n", [&](gui::PreviewWindow* preview) {
        auto* box = preview->findChild<QPlainTextEdit*>("Text1");

        select(box, 4, 4);                                  // "line"
        click(preview->findChild<QWidget*>("SSCommand2"));  // copy
        EXPECT_EQ(clipboard.content, "line");

        select(box, 2, 6);                                  // "€", the line break and "line"
        click(preview->findChild<QWidget*>("SSCommand1"));  // cut
        EXPECT_EQ(clipboard.content, "\xE2\x82\xAC\r\nline");
        EXPECT_EQ(preview->codeText(), "\xF0\x9F\x98\x80 two\r\n");
        EXPECT_EQ(box->textCursor().position(), 2);
        EXPECT_EQ(preview->focusWidget(), box);

        click(preview->findChild<QWidget*>("SSCommand3"));  // paste it back
        EXPECT_EQ(preview->codeText(), "\xF0\x9F\x98\x80\xE2\x82\xAC\r\nline two\r\n");
        EXPECT_EQ(box->textCursor().position(), 8);

        // The keys of the Edit menu follow the same rules inside the box.
        select(box, 3, 0);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard.content, "");  // nothing selected: an empty text

        clipboard.content.reset();
        select(box, 0, 3);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);  // no text on the clipboard deletes
        EXPECT_EQ(preview->codeText(), "\r\nline two\r\n");

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->textCursor().selectionStart(), 0);
        EXPECT_EQ(box->textCursor().selectionEnd(), box->document()->characterCount() - 1);

        clipboard.content = "<B>\r\n</B>";
        preview->findChild<QAction*>("mnuEditPaste")->trigger();
        EXPECT_EQ(preview->codeText(), "<B>\r\n</B>");
    });
    EXPECT_EQ(program.app.shell().state().generatedCode, "\xF0\x9F\x98\x80\xE2\x82\xAC\r\nline two\r\n");
}

// Pasted text may break its lines with CR, LF or CR LF: the box shows each as a line break and
// gives every one back as CR LF; a selection across lines is copied with CR LF.
TEST(PreviewWindow, PastedLineBreaksComeBackAsCrLf) {
    GuiProgram program;
    FakeClipboard& clipboard = program.desktop.clipboard;
    withPreview(program, "<A>\r\n<B>\r\n", [&](gui::PreviewWindow* preview) {
        auto* box = preview->findChild<QPlainTextEdit*>("Text1");
        box->moveCursor(QTextCursor::End);
        clipboard.content = "one\rtwo\nthree\r\n";
        preview->findChild<QAction*>("mnuEditPaste")->trigger();
        EXPECT_EQ(preview->codeText(), "<A>\r\n<B>\r\none\r\ntwo\r\nthree\r\n");
        EXPECT_EQ(box->textCursor().position(), 22);
        EXPECT_EQ(box->document()->blockCount(), 6);

        select(box, 2, 7);  // ">", the line break, "<B>", the line break and "o"
        preview->findChild<QAction*>("mnuEditCopy")->trigger();
        EXPECT_EQ(clipboard.content, ">\r\n<B>\r\no");

        preview->findChild<QAction*>("mnuEditSelectAll")->trigger();
        preview->findChild<QAction*>("mnuEditCopy")->trigger();
        EXPECT_EQ(clipboard.content, preview->codeText());
    });
}

TEST(PreviewWindow, PreviewShowsTheEditedTextAndTheEditorStarts) {
    GuiProgram program;
    ProgramSettings settings(program.desktop.settings);
    settings.setBrowser("/usr/bin/chromium");
    settings.setHtmlEditor("/usr/bin/bluefish");
    const QString page = QDir(program.programDirectory.path()).filePath("qltemp.htm");
    withPreview(program, "<APPLET>\r\n", [&](gui::PreviewWindow* preview) {
        auto* box = preview->findChild<QPlainTextEdit*>("Text1");
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, "<P>");
        click(preview->findChild<QWidget*>("Command1"));  // Preview
        preview->findChild<QAction*>("mnuFileHtmlEditor")->trigger();
        EXPECT_TRUE(preview->isVisible());
    });
    // The player is on by default: it goes beside the page, and the page loads it.
    QFile written(page);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), tempPreviewPageBytes("<APPLET>\r\n<P>", true));
    QFile player(QDir(program.programDirectory.path()).filePath("quillon-player.js"));
    ASSERT_TRUE(player.open(QIODevice::ReadOnly));
    EXPECT_EQ(player.readAll().toStdString(), std::string(playerScript()));
    ASSERT_EQ(program.desktop.launcher.launches.size(), 2u);
    EXPECT_EQ(program.desktop.launcher.launches[0].program, "/usr/bin/chromium");
    EXPECT_EQ(program.desktop.launcher.launches[0].arguments, std::vector<std::string>{page.toStdString()});
    EXPECT_EQ(program.desktop.launcher.launches[1].program, "/usr/bin/bluefish");
}

TEST(PreviewWindow, FileMenuSavesACopyOfThePlayer) {
    GuiProgram program;
    const QString target = QDir(program.programDirectory.path()).filePath("site/quillon-player.js");
    QDir(program.programDirectory.path()).mkdir("site");
    program.desktop.dialogs.fileChoices = {target.toStdString()};
    withPreview(program, "<APPLET>\r\n", [&](gui::PreviewWindow* preview) {
        preview->findChild<QAction*>("mnuFileSavePlayer")->trigger();
        EXPECT_TRUE(preview->isVisible());
    });
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), std::string(playerScript()));
    EXPECT_EQ(program.desktop.messages.shown.back(), playerSavedMessage(target.toStdString()));
}

// With the desktop's own launcher and message boxes: a program that cannot start is reported with
// its path and the system's reason; one that starts shows nothing.
TEST(PreviewWindow, ProgramsThatCannotStartAreReported) {
    FakeDesktop desktop;
    QTemporaryDir directory;
    gui::Application app(directory.path(),
                         gui::ServiceOverrides{nullptr, &desktop.dialogs, &desktop.clipboard, &desktop.settings,
                                               nullptr, &desktop.link, &desktop.help, &desktop.pointer});
    const QString notAProgram = QDir(directory.path()).filePath("notes.txt");
    QFile notes(notAProgram);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const std::string missingBrowser = QDir(directory.path()).filePath("no browser here").toStdString();
    ProgramSettings settings(desktop.settings);
    settings.setBrowser(missingBrowser);
    settings.setHtmlEditor(notAProgram.toStdString());
    app.shell().state().generatedCode = "<APPLET>\r\n";

    std::vector<std::string> messages;
    auto answer = [&messages](QWidget* box) {
        messages.push_back(gui::utf8(static_cast<QMessageBox*>(box)->text()));
        click(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok));
    };
    WindowSteps steps;
    steps
        .click("Preview", "Command1")  // Preview
        .on("QuillonMessage", answer)  // copy the images
        .on("QuillonMessage", answer)  // the browser did not start
        .on("Preview", [](QWidget* preview) { preview->findChild<QAction*>("mnuFileHtmlEditor")->trigger(); })
        .on("QuillonMessage", answer)  // nor did the editor
        .on("Preview", [&](QWidget* preview) {
            // A program that starts shows nothing.
            ProgramSettings(desktop.settings).setHtmlEditor("/bin/true");
            preview->findChild<QAction*>("mnuFileHtmlEditor")->trigger();
            EXPECT_EQ(QApplication::activeModalWidget(), preview);
            preview->close();
        });
    steps.run([&] { app.shell().openWindow(WindowId::Preview); });
    ASSERT_TRUE(steps.done());

    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], launchFailedMessage(OutsideProgram::Browser, missingBrowser, "No such file or directory"));
    EXPECT_EQ(messages[2],
              launchFailedMessage(OutsideProgram::HtmlEditor, notAProgram.toStdString(), "Permission denied"));
}

}  // namespace
}  // namespace quillon::testing

/*
 * Takes the program through start-up, the main window's buttons, menus and hover texts, the round
 * from an editor to the preview and back, and the help book. WindowSteps holds what to do in each
 * modal window, in the order they open, and run performs it while the click or menu entry that
 * opens the first one is under way. Results are gathered in local variables and checked after run,
 * together with the window states and the fakes' records. The help viewer tests use
 * ProgramWithHelp, which puts the real help window in place of the faked one.
 */
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>

#include "core/applets/swirly.h"
#include "core/shell/main_menu.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/main_window.h"
#include "gui/desktop/pictures.h"
#include "gui/shell/preview_window.h"
#include "gui/shell/start_up.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

QWidget* mainControl(GuiProgram& program, const char* name) {
    return program.app.mainWindow()->findChild<QWidget*>(name);
}

// Menu entries are QActions, not widgets, so mainControl cannot find them.
QAction* mainEntry(GuiProgram& program, const char* name) {
    return program.app.mainWindow()->findChild<QAction*>(name);
}

// Meant for a freshly opened editor: typing adds to what a field already holds.
void fillSwirly(QWidget* swirly, const QString& text) {
    typeInto(swirly->findChild<QWidget*>("Text7"), text);
    typeInto(swirly->findChild<QWidget*>("Text10"), "200");
    typeInto(swirly->findChild<QWidget*>("Text11"), "40");
}

TEST(MainWindow, ButtonToSwirlyToPreviewAndBackToTheMenu) {
    GuiProgram program;
    // With false the main window comes up without the splash; the splash tests pass true.
    program.app.start(false);
    QWidget* main = program.app.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    std::vector<std::string> previewTexts;
    QWidget* first = nullptr;

    WindowSteps steps;
    steps
        .on("Swirly",
            [&](QWidget* swirly) {
                // Kept to show that Edit applet brings back this very window with its fields, not
                // a new one.
                first = swirly;
                fillSwirly(swirly, "First");
                click(swirly->findChild<QWidget*>("Command1"));  // Done
            })
        .on("Preview",
            [&](QWidget* preview) {
                previewTexts.push_back(static_cast<gui::PreviewWindow*>(preview)->codeText());
                // Hand edits stay in the box only.
                typeInto(preview->findChild<QWidget*>("Text1"), "edited");
                click(preview->findChild<QWidget*>("Command3"));  // Edit applet
            })
        .on("Swirly",
            [&](QWidget* again) {
                EXPECT_EQ(again, first);
                EXPECT_EQ(again->findChild<QLineEdit*>("Text10")->text(), "200");
                auto* text = again->findChild<QPlainTextEdit*>("Text7");
                // Selecting the old text makes the typing replace "First"; otherwise the two texts
                // would run together and the expected code below would not match.
                text->selectAll();
                typeInto(text, "Second");
                click(again->findChild<QWidget*>("Command1"));  // Done
            })
        .on("Preview", [&](QWidget* second) {
            previewTexts.push_back(static_cast<gui::PreviewWindow*>(second)->codeText());
            click(second->findChild<QWidget*>("Command2"));  // Return to Main menu
        });
    steps.run([&] { QTest::mouseClick(mainControl(program, "SSCommand4"), Qt::LeftButton); });
    ASSERT_TRUE(steps.done());
    QApplication::processEvents();

    // Width and height were typed in the first round only, so a match with 200 and 40 shows that
    // the editor kept them while the preview was up.
    SwirlySettings second;
    second.text = "Second";
    second.width = "200";
    second.height = "40";
    ASSERT_EQ(previewTexts.size(), 2u);
    // The code is built anew from the editor's fields, so the "edited" typed into the first
    // preview leaves no trace here.
    EXPECT_EQ(previewTexts[1], buildSwirlyCode(second).value());
    EXPECT_EQ(program.app.shell().state().generatedCode, previewTexts[1]);
    EXPECT_NE(previewTexts[0], previewTexts[1]);
    // Each Done gives the notice once, hence two equal messages.
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>(2, swirlyNotice()));
    // Returning to the main menu unloads the editor, whereas closing the preview with its close
    // box leaves it hidden.
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::NotLoaded);
    EXPECT_EQ(program.app.windows().state(WindowId::Preview), EditorState::NotLoaded);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MainWindow, MenuEntryOpensTheSameEditorAsTheButton) {
    GuiProgram program;
    program.app.start(false);
    QWidget* opened = nullptr;
    WindowSteps steps;
    steps
        .on("Swirly",
            [&](QWidget* swirly) {
                opened = swirly;
                fillSwirly(swirly, "Kept");
                click(swirly->findChild<QWidget*>("Command1"));
            })
        .on("Preview", [](QWidget* preview) { preview->close(); });  // the close box
    steps.run([&] { mainEntry(program, "mnuAppletsSwirly")->trigger(); });
    // The editor stayed hidden with its fields; the button shows it again as it was.
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::Hidden);
    WindowSteps again;
    again.on("Swirly", [&](QWidget* swirly) {
        // Comparing the pointers means something because the Hidden state checked above shows that
        // the first window was not destroyed in between.
        EXPECT_EQ(swirly, opened);
        EXPECT_EQ(swirly->findChild<QPlainTextEdit*>("Text7")->toPlainText(), "Kept");
        // Cancel unloads the editor instead of hiding it, as the last check of the test shows.
        click(swirly->findChild<QWidget*>("Command2"));  // Cancel
    });
    again.run([&] { click(mainControl(program, "SSCommand4")); });
    ASSERT_TRUE(steps.done() && again.done());
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::NotLoaded);
}

TEST(MainWindow, OffersExactlyTheRegisteredEditors) {
    GuiProgram program;
    int available = 0;
    for (const EditorButton& button : editorButtons()) {
        SCOPED_TRACE(std::string(button.button));
        // The temporary string gives the lookup a null-terminated name and lives until the call
        // has returned.
        QWidget* widget = mainControl(program, std::string(button.button).c_str());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->isEnabled(), program.app.windows().canOpen(button.window));
        EXPECT_FALSE(qobject_cast<QToolButton*>(widget)->icon().isNull());
        // The bool adds 0 or 1. The count guards against a table where nothing can be opened, in
        // which the loop would pass with every button disabled.
        available += widget->isEnabled();
    }
    for (const AppletsMenuEntry& entry : appletsMenu()) {
        QAction* action = mainEntry(program, std::string(entry.name).c_str());
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->isEnabled(), program.app.windows().canOpen(entry.window)) << entry.name;
        EXPECT_EQ(action->text().toStdString(), entry.caption);
    }
    EXPECT_TRUE(mainControl(program, "SSCommand4")->isEnabled());
    EXPECT_GT(available, 0);
}

// The pictures come from SVG files in the program's resources: a picture that did not load would
// show as an empty button, so each must draw something at a small and at a large size.
TEST(Pictures, EveryPictureLoadsAndDrawsSomething) {
    GuiProgram program;
    // One pixel that is not fully transparent is enough. The width and height must lie within the
    // image, since pixel() needs valid coordinates.
    const auto inkIn = [](const QImage& image, int width, int height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
        return false;
    };
    const auto drawsSomething = [&](const QIcon& icon, int size) {
        // An icon may give a pixmap of another size than the one asked for, so the search uses the
        // image's own width and height.
        const QImage image = icon.pixmap(size, size).toImage();
        return !image.isNull() && inkIn(image, image.width(), image.height());
    };
    std::vector<std::pair<std::string, QIcon>> pictures = {{"application", gui::applicationIcon()},
                                                           {"cut", gui::cutIcon()},
                                                           {"copy", gui::copyIcon()},
                                                           {"paste", gui::pasteIcon()},
                                                           {"delete", gui::deleteIcon()}};
    for (const EditorButton& button : editorButtons())
        pictures.emplace_back(std::string(button.button), gui::editorIcon(button.window));
    for (const auto& [name, icon] : pictures) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(drawsSomething(icon, 16));
        EXPECT_TRUE(drawsSomething(icon, 128));
    }
    // The search covers just the left 60 of the logo's 240 pixels, so ink further right cannot
    // make up for a missing quill.
    EXPECT_TRUE(inkIn(gui::logoPicture(QSize(240, 60)).toImage(), 60, 60)) << "the logo's quill";
}

TEST(MainWindow, HoverShowsTheTitleAndOnlyTheBackgroundClearsIt) {
    GuiProgram program;
    program.app.start(false);
    gui::MainWindow* main = program.app.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    auto* title = static_cast<QLabel*>(mainControl(program, "Label3"));
    auto* description = static_cast<QLabel*>(mainControl(program, "Label2"));
    EXPECT_EQ(title->text(), "");

    // Without a position the pointer goes to the middle of the widget.
    QTest::mouseMove(mainControl(program, "SSCommand4"));
    EXPECT_EQ(title->text(), "Swirly Text Applet");
    EXPECT_EQ(description->text(), "Create text that swirls in different colors.");

    // Passing over the labels and the frame keeps the texts, so they can still be read while the
    // pointer travels across the window.
    for (const char* keeps : {"Label1", "Label3", "Frame1", "Label2"}) {
        QTest::mouseMove(mainControl(program, keeps), QPoint(4, 4));
        EXPECT_EQ(title->text(), "Swirly Text Applet") << keeps;
    }
    QWidget* background = main->centralWidget();
    const QPoint corner(3, background->height() - 3);
    // Makes sure that no child covers the point; otherwise the move would not test the background
    // itself.
    ASSERT_EQ(background->childAt(corner), nullptr);
    QTest::mouseMove(background, corner);
    EXPECT_EQ(title->text(), "");
    EXPECT_EQ(description->text(), "");

    // The gap between two buttons is background too.
    QWidget* first = mainControl(program, "SSCommand1");
    QWidget* second = mainControl(program, "SSCommand9");
    QWidget* buttons = first->parentWidget();
    // Both geometries are in the coordinates of the shared parent. With a right edge at 50 and a
    // left edge at 56, the point lies at x = 53, halfway down the first button.
    const QPoint gap((first->geometry().right() + second->geometry().left()) / 2, first->geometry().center().y());
    ASSERT_EQ(buttons->childAt(gap), nullptr);
    // The title is filled again first, since it is already empty and the next check would
    // otherwise prove nothing.
    QTest::mouseMove(mainControl(program, "SSCommand4"));
    QTest::mouseMove(buttons, gap);
    EXPECT_EQ(title->text(), "");
}

// A disabled button (its editor cannot be opened) counts as background: moving onto it straight
// from another button empties the texts, and they stay empty over it.
TEST(MainWindow, DisabledButtonsClearTheHoverTexts) {
    GuiProgram program;
    program.app.start(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.app.mainWindow()));
    auto* title = static_cast<QLabel*>(mainControl(program, "Label3"));
    auto* description = static_cast<QLabel*>(mainControl(program, "Label2"));
    // If every editor could be opened, the loop would skip all the buttons and check nothing.
    mainControl(program, "SSCommand4")->setEnabled(false);  // disabled whatever editors exist

    for (const EditorButton& button : editorButtons()) {
        QWidget* widget = mainControl(program, std::string(button.button).c_str());
        if (widget->isEnabled()) continue;
        SCOPED_TRACE(std::string(button.button));
        QTest::mouseMove(mainControl(program, "SSCommand3"));
        // The texts must be filled before the move onto the disabled button, or their being empty
        // afterwards would say nothing.
        ASSERT_EQ(title->text(), "Typewriter Applet");
        QTest::mouseMove(widget);
        EXPECT_EQ(title->text(), "");
        EXPECT_EQ(description->text(), "");
        // A second move inside the same button covers the case where entering it clears the texts
        // but moving over it fills them again.
        QTest::mouseMove(widget, QPoint(5, 5));
        EXPECT_EQ(title->text(), "");
    }
}

TEST(MainWindow, SplashComesFirstThenTheMainWindow) {
    GuiProgram program;
    program.app.start(true);
    // The splash is destroyed when its time is up; the QPointer then turns null, which the last
    // check waits for.
    QPointer<QWidget> intro = program.app.introWindow();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(intro->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(program.app.mainWindow()->isVisible());
    auto* timer = intro->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_TRUE(timer->isSingleShot());

    // Restarting with 0 replaces the three seconds just checked, so the timer fires as soon as
    // events are handled. QTRY_VERIFY keeps handling them while it waits.
    timer->start(0);  // let the time run out now
    QTRY_VERIFY(program.app.mainWindow()->isVisible());
    QTRY_VERIFY(intro.isNull());
}

// The hook start-up is timed with from outside: the event loop ends once the first window (the
// splash) has painted, and not before.
TEST(MainWindow, QuitAfterFirstPaintEndsTheLoopOnceTheSplashHasPainted) {
    GuiProgram program;
    // Set up before the start, so that the first paint cannot slip by unnoticed.
    gui::quitAfterFirstPaint();
    program.app.start(true);
    QTimer tooLate;
    tooLate.setSingleShot(true);
    // Ends a loop that no paint has ended after ten seconds. The exit code 2 tells this case from
    // the 0 of the normal end.
    QObject::connect(&tooLate, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    tooLate.start(10000);
    ASSERT_NE(program.app.introWindow(), nullptr);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "no paint ended the loop";
    EXPECT_FALSE(program.app.mainWindow()->isVisible()) << "the loop ran on past the splash";
}

TEST(MainWindow, MenusOpenHelpAboutAndPreferences) {
    GuiProgram program;
    program.app.start(false);
    mainEntry(program, "mnuHelpContents")->trigger();
    EXPECT_EQ(program.desktop.log, std::vector<std::string>{"help: main-window"});

    WindowSteps steps;
    steps.on("About", [&](QWidget* about) {
        EXPECT_EQ(about->windowTitle(), "About Quillon");
        EXPECT_EQ(about->findChild<QLabel*>("Label6")->text(), program.programDirectory.path());
        click(about->findChild<QWidget*>("Command1"));
    });
    steps.run([&] { mainEntry(program, "mnuHelpAbout")->trigger(); });
    EXPECT_EQ(program.app.windows().state(WindowId::About), EditorState::NotLoaded);

    // The same WindowSteps takes another step after its first run has ended, and the done() at the
    // end covers both.
    steps.on("Options", [&](QWidget* options) {
        EXPECT_EQ(options->windowTitle(), "Preferences");
        click(options->findChild<QWidget*>("Command3"));
    });
    steps.run([&] { mainEntry(program, "mnuOptionsPreferences")->trigger(); });
    EXPECT_TRUE(steps.done());
}

TEST(MainWindow, ExitEndsTheProgramAtOnce) {
    GuiProgram program;
    program.app.start(false);
    // The entry is triggered from inside the event loop, because a request to quit made before
    // exec() would not end the loop started later.
    QTimer::singleShot(0, [&] { mainEntry(program, "mnuFileExit")->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(program.app.mainWindow()->isVisible());
    EXPECT_TRUE(program.desktop.log.empty());
}

// The help book holds a section for the main window and for each window the program can open,
// each listed in its contents.
TEST(HelpBook, HasASectionForEveryWindow) {
    GuiProgram program;
    QFile book(gui::helpBookPath());
    ASSERT_TRUE(book.open(QIODevice::ReadOnly)) << gui::helpBookPath().toStdString();
    const QString html = QString::fromUtf8(book.readAll());
    int windows = 0;
    for (const WindowId window : allWindows()) {
        // The main window is checked even if canOpen refuses it; any other window counts only when
        // the program can open it.
        if (window != WindowId::QLMain && !program.app.windows().canOpen(window)) continue;
        const std::string_view anchor = helpTopic(window);
        // A string_view need not end in a null character, so the length is passed along. The topic
        // "preferences" is then looked for as id="preferences" and as href="#preferences".
        const QString name = QString::fromUtf8(anchor.data(), anchor.size());
        EXPECT_TRUE(html.contains(QString("id=\"%1\"").arg(name))) << windowName(window);
        // and the contents at the top link to it
        EXPECT_TRUE(html.contains(QString("href=\"#%1\"").arg(name))) << windowName(window);
        ++windows;
    }
    // Keeps the test from passing on a loop that skipped nearly all windows.
    EXPECT_GE(windows, 5);
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
}

// The program with the real help viewer and every other service faked.
struct ProgramWithHelp {
    // The fakes and the folder are declared before the application, which holds pointers to the
    // fakes: members are built in this order and destroyed in reverse, so the fakes outlive it.
    FakeDesktop desktop;
    QTemporaryDir directory;
    gui::Application app{
        directory.path(),
        gui::ServiceOverrides{&desktop.messages, &desktop.dialogs, &desktop.clipboard, &desktop.settings,
                              &desktop.launcher, &desktop.link, nullptr, &desktop.pointer}};
};

// Gives the first visible help window, or null if there is none; a help window that exists but is
// hidden does not count.
gui::HelpWindow* helpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<gui::HelpWindow*>(window); help && help->isVisible()) return help;
    return nullptr;
}

// Page Down at the top of the help book, delivered through the help window as the window system
// delivers it: a window blocked by a modal one ignores it. Returns whether the book scrolled.
bool scrollsThroughWindow(gui::HelpWindow* help) {
    auto* book = help->findChild<QTextBrowser*>("HelpBrowser");
    book->setFocus();
    // Starting from 0 makes a value above 0 afterwards the work of this one key press, even when
    // an earlier call has already scrolled the book.
    book->verticalScrollBar()->setValue(0);
    // The key goes to the native window and from there to the focused widget. Sent straight to the
    // browser, it would pass by the modal block that is to be tested.
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
    return book->verticalScrollBar()->value() > 0;
}

// With the real help viewer: F1 in a modal window opens the help at its section, and the help
// window takes clicks while the modal window is up.
TEST(HelpBook, ViewerWorksOverAModalWindow) {
    ProgramWithHelp program;
    program.app.start(false);
    bool helpClosed = false;
    WindowSteps steps;
    steps.on("Options", [&](QWidget* options) {
        QTest::keyClick(options->findChild<QWidget*>("Text4"), Qt::Key_F1);
        gui::HelpWindow* help = helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->currentTopic(), "preferences");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        // The help window may be destroyed when it closes, so it is watched through a QPointer; a
        // null pointer and a hidden window both count as closed.
        QPointer<gui::HelpWindow> watch = help;
        clickThroughWindow(help->findChild<QPushButton*>());
        QTRY_VERIFY(watch.isNull() || !watch->isVisible());
        // A failed ASSERT leaves just this lambda, so the flag tells the test whether the step got
        // this far.
        helpClosed = true;
        click(options->findChild<QWidget*>("Command3"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Options); });
    EXPECT_TRUE(helpClosed);
}

// The help opened from an editor stays up after Done and goes on taking input while the preview
// is up, and while a message box is up over the preview; F1 there turns it to the preview's page.
TEST(HelpBook, HelpOpenedInAnEditorTakesInputOverThePreviewAndItsMessages) {
    ProgramWithHelp program;
    program.app.start(false);
    // Shared by both steps: the editor's step sets it, and the preview's step finds the same
    // window or sees that it is gone.
    QPointer<gui::HelpWindow> help;
    bool checked = false;
    WindowSteps steps;
    steps
        .on("Swirly",
            [&](QWidget* swirly) {
                fillSwirly(swirly, "Help");
                QTest::keyClick(swirly->findChild<QWidget*>("Text10"), Qt::Key_F1);
                help = helpWindow();
                ASSERT_NE(help, nullptr);
                EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
                click(swirly->findChild<QWidget*>("Command1"));  // Done
            })
        .on("Preview", [&](QWidget* preview) {
            ASSERT_FALSE(help.isNull());
            EXPECT_TRUE(help->isVisible());
            // At this point the preview alone is modal; the same check is made again below with a
            // message box on top of it.
            EXPECT_TRUE(scrollsThroughWindow(help));
            // F1 turns the open help window to another topic, which is why the check reads the
            // pointer from the editor's step and does not look for a new window.
            QTest::keyClick(preview->findChild<QWidget*>("Text1"), Qt::Key_F1);
            const std::string_view previewTopic = helpTopic(WindowId::Preview);
            EXPECT_EQ(help->currentTopic(), QString::fromUtf8(previewTopic.data(), previewTopic.size()));
            QMessageBox box(QMessageBox::NoIcon, "Quillon", "over the preview", QMessageBox::Ok, preview);
            box.setObjectName("OverThePreview");
            box.setWindowModality(Qt::ApplicationModal);  // as every message box is
            box.show();
            // Confirms that the box really is the window that blocks the others; otherwise the
            // next scroll would only repeat the check made over the preview.
            ASSERT_EQ(QApplication::activeModalWidget(), &box);
            EXPECT_TRUE(scrollsThroughWindow(help));
            // The box is taken down first, so that the closing of the help and the click on the
            // preview happen with the preview on top again.
            box.hide();
            // The book closes with its button, the preview still up.
            clickThroughWindow(help->findChild<QPushButton*>());
            QTRY_VERIFY(help.isNull() || !help->isVisible());
            checked = true;
            click(preview->findChild<QWidget*>("Command2"));  // Return to Main menu
        });
    steps.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(steps.done());
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace quillon::testing

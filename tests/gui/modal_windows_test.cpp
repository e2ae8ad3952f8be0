// Every way through an editor and the code preview ends at a main window that takes input, with
// no window left modal: Done, Edit applet, Cancel, Return to Main menu and the preview's close box
// in the orders an author uses them, for every editor the program can open.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QToolButton>

#include <map>

#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/shell/main_menu.h"
#include "gui/shell/main_window.h"
#include "gui/desktop/qt_services.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

using gui::qs;

// How a test gets an editor through its Done: the fields to fill so that its check passes, and
// its Done and Cancel buttons.
struct EditorDriver {
    std::function<void(QWidget*)> fill;
    const char* done;
    const char* cancel;
};

const std::map<WindowId, EditorDriver>& editorDrivers() {
    static const std::map<WindowId, EditorDriver> drivers{
        {WindowSwirly,
         {[](QWidget* swirly) {
              typeInto(swirly->findChild<QWidget*>("Text7"), "Hello");
              typeInto(swirly->findChild<QWidget*>("Text10"), "200");
              typeInto(swirly->findChild<QWidget*>("Text11"), "60");
          },
          "Command1", "Command2"}},
        {WindowTyper,
         {[](QWidget* typer) {
              typeInto(typer->findChild<QWidget*>("Text16"), "Hello");
              typeInto(typer->findChild<QWidget*>("Text13"), "200");
              typeInto(typer->findChild<QWidget*>("Text12"), "60");
          },
          "Command1", "Command2"}},
    };
    return drivers;
}

enum class Move {
    Done,             // fill the editor if it is empty, press Done, OK the notice
    EditApplet,       // the preview's "Edit applet" button
    EditAppletMenu,   // the preview's "Edit applet..." menu entry
    EditAppletTwice,  // the button and the menu entry at once, as a quick double press does
    Cancel,           // the editor's Cancel
    ReturnToMenu,     // the preview's "Return to Main menu"
    CloseBox,         // the preview's close box
};

struct Sequence {
    const char* name;
    std::vector<Move> moves;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class ModalWindows : public ::testing::TestWithParam<Sequence> {};

AppletKindValue kindOf(WindowId editor) {
    const EditorKind* kind = editorKindFor(editor);
    return kind ? kind->kind : KindNone;
}

// Queues the steps that play `move` in `editor`.
void play(WindowSteps& steps, GuiProgram& program, WindowId editor, Move move) {
    const QString editorName = qs(windowName(editor));
    const auto driver = editorDrivers().find(editor);
    switch (move) {
    case Move::Done:
        steps.on(editorName, [&program, editor, driver](QWidget* window) {
            if (driver == editorDrivers().end()) {
                // An editor this test cannot fill yet: run the common ending of its Done.
                program.app.shell().handOffToPreview("<APPLET>\r\n</APPLET>\r\n", kindOf(editor), "notice");
                return;
            }
            if (window->property("filled").toBool() == false) {
                driver->second.fill(window);
                window->setProperty("filled", true);
            }
            click(window->findChild<QWidget*>(driver->second.done));
        });
        return;
    case Move::EditApplet: steps.click("Preview", "Command3"); return;
    case Move::EditAppletMenu:
        steps.on("Preview", [](QWidget* preview) { preview->findChild<QAction*>("mnuEditApplet")->trigger(); });
        return;
    case Move::EditAppletTwice:
        steps.on("Preview", [](QWidget* preview) {
            QAction* entry = preview->findChild<QAction*>("mnuEditApplet");
            click(preview->findChild<QWidget*>("Command3"));
            entry->trigger();
        });
        return;
    case Move::Cancel:
        if (driver == editorDrivers().end()) steps.on(editorName, [](QWidget* window) { window->close(); });
        else steps.click(editorName, driver->second.cancel);
        return;
    case Move::ReturnToMenu: steps.click("Preview", "Command2"); return;
    case Move::CloseBox: steps.on("Preview", [](QWidget* preview) { preview->close(); }); return;
    }
}

const char* editorButton(WindowId editor) {
    for (const EditorButton& button : editorButtons())
        if (button.window == editor) return button.button.data();
    return "";
}

TEST_P(ModalWindows, MainWindowTakesInputAfterwards) {
    int editors = 0;
    for (const EditorKind* entry : editorKinds()) {
        GuiProgram program;
        if (!program.app.windows().canOpen(entry->window)) continue;
        ++editors;
        SCOPED_TRACE(std::string(windowName(entry->window)));
        program.app.start(false);
        gui::MainWindow* main = program.app.mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        auto* button = main->findChild<QToolButton*>(editorButton(entry->window));
        ASSERT_NE(button, nullptr);

        WindowSteps steps;
        for (Move move : GetParam().moves) play(steps, program, entry->window, move);
        steps.run([&] { clickThroughWindow(button); });
        ASSERT_TRUE(steps.done());

        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(program.app.windows().state(WindowId::Preview), EditorState::NotLoaded);

        // The main window takes a click: its button opens the editor again, modally.
        bool reopened = false;
        WindowSteps again;
        again.on(qs(windowName(entry->window)), [&](QWidget* editor) {
            reopened = true;
            EXPECT_EQ(QApplication::activeModalWidget(), editor);
            editor->close();
        });
        again.run([&] { clickThroughWindow(button); });
        EXPECT_TRUE(reopened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(program.app.windows().state(entry->window), EditorState::NotLoaded);
    }
    EXPECT_GE(editors, 2);
}

using enum Move;
INSTANTIATE_TEST_SUITE_P(
    Sequences, ModalWindows,
    ::testing::Values(Sequence{"EditAppletThenCancel", {Done, EditApplet, Cancel}},
                      Sequence{"EditAppletDoneReturnToMenu", {Done, EditApplet, Done, ReturnToMenu}},
                      Sequence{"EditAppletDoneCloseBox", {Done, EditApplet, Done, CloseBox}},
                      Sequence{"EditAppletTwiceInARow", {Done, EditApplet, Done, EditAppletMenu, Done, ReturnToMenu}},
                      Sequence{"EditAppletDoneEditAppletCancel", {Done, EditApplet, Done, EditApplet, Cancel}},
                      Sequence{"EditAppletPressedTwiceAtOnce", {Done, EditAppletTwice, Cancel}},
                      Sequence{"CloseBoxThenOpenAgain", {Done, CloseBox}},
                      Sequence{"ReturnToMenu", {Done, ReturnToMenu}}, Sequence{"Cancel", {Cancel}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// Escape never unloads an editor or a wizard, also after Edit applet: only Done, Cancel and the
// close box leave it. Dialogs keep Escape as Cancel.
TEST(EscapeKey, LeavesEveryEditorAsItIsAndClosesTheDialogs) {
    int editors = 0;
    for (const EditorKind* kind : editorKinds()) {
        const EditorKind& entry = *kind;
        GuiProgram program;
        if (!program.app.windows().canOpen(entry.window)) continue;
        ++editors;
        SCOPED_TRACE(std::string(windowName(entry.window)));
        const QString name = qs(windowName(entry.window));
        const auto driver = editorDrivers().find(entry.window);
        bool stayed = false;
        WindowSteps steps;
        steps.on(name, [&](QWidget* editor) {
            QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, Qt::Key_Escape);
            QTest::keyClick(editor, Qt::Key_Escape);
            QApplication::processEvents();
            stayed = program.app.windows().state(entry.window) == EditorState::Shown && editor->isVisible();
            if (driver == editorDrivers().end()) {
                editor->close();
                return;
            }
            driver->second.fill(editor);
            click(editor->findChild<QWidget*>(driver->second.done));
        });
        if (driver != editorDrivers().end()) {
            steps.click("Preview", "Command3");  // Edit applet
            steps.on(name, [&](QWidget* editor) {
                QTest::keyClick(editor, Qt::Key_Escape);
                QApplication::processEvents();
                stayed = stayed && program.app.windows().state(entry.window) == EditorState::Shown;
                click(editor->findChild<QWidget*>(driver->second.cancel));
            });
        }
        steps.run([&] { program.app.shell().openWindow(entry.window); });
        ASSERT_TRUE(steps.done());
        EXPECT_TRUE(stayed);
        EXPECT_EQ(program.app.windows().state(entry.window), EditorState::NotLoaded);
    }
    EXPECT_GE(editors, 2);

    for (const WindowId dialog : {WindowId::AppletProps, WindowId::Options, WindowId::About}) {
        GuiProgram program;
        if (!program.app.windows().canOpen(dialog)) continue;
        SCOPED_TRACE(std::string(windowName(dialog)));
        WindowSteps steps;
        steps.on(qs(windowName(dialog)), [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
        steps.run([&] { program.app.shell().openWindow(dialog); });
        ASSERT_TRUE(steps.done());
        QApplication::processEvents();
        EXPECT_EQ(program.app.windows().state(dialog), EditorState::NotLoaded);
    }
}

// A paste into any one-line box of any editor or dialog loses its line breaks.
TEST(PastedText, OneLineBoxesDropLineBreaks) {
    int boxes = 0;
    std::vector<WindowId> windows{WindowId::AppletProps, WindowId::Options};
    for (const EditorKind* kind : editorKinds()) windows.push_back(kind->window);
    for (const WindowId window : windows) {
        GuiProgram program;
        if (!program.app.windows().canOpen(window)) continue;
        SCOPED_TRACE(std::string(windowName(window)));
        program.desktop.messages.answers = {Answer::No};  // the animation asks to save at its close box
        WindowSteps steps;
        steps.on(qs(windowName(window)), [&](QWidget* shown) {
            for (QLineEdit* box : shown->findChildren<QLineEdit*>()) {
                if (box->isReadOnly()) continue;
                ++boxes;
                box->clear();
                // Digits, which every box's typing check accepts.
                QApplication::clipboard()->setText("1\r\n2\n3");
                box->paste();
                EXPECT_EQ(box->text(), "123") << box->objectName().toStdString() << " in "
                                              << (box->parent() ? box->parent()->objectName().toStdString() : "");
            }
            shown->close();
        });
        steps.run([&] { program.app.shell().openWindow(window); });
        ASSERT_TRUE(steps.done());
    }
    EXPECT_GT(boxes, 20);
}

}  // namespace
}  // namespace quillon::testing

// Every way through an editor and the code preview ends at a main window that takes input, with
// no window left modal: Done, Edit applet, Cancel, Return to Main menu and the preview's close box
// in the orders an author uses them, for every editor the program can open.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

#include "core/shell/main_menu.h"
#include "gui/desktop/qt_services.h"
#include "gui/shell/main_window.h"
#include "support/editor_filler.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

using gui::qs;

enum class Move {
    Done,             // fill the editor in its first opening, press Done, OK the notice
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

// Queues the steps that play `move` in the editor, which the filler takes through its real Done.
void play(WindowSteps& steps, GuiProgram& program, const EditorKind& editor, const EditorFiller& filler, Move move) {
    const QString editorName = qs(windowName(editor.window));
    switch (move) {
    case Move::Done:
        steps.on(editorName, [&program, &filler](QWidget* window) {
            // Edit applet shows the editor as it was left: it is filled once.
            if (!window->property("filled").toBool()) {
                filler.fill(program, window);
                window->setProperty("filled", true);
            }
            filler.done(program, window);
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
        steps.on(editorName, [&program, &filler](QWidget* window) { filler.cancel(program, window); });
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
        const EditorFiller* filler = editorFiller(*entry);
        if (!filler || !program.app.windows().canOpen(entry->window)) continue;
        ++editors;
        SCOPED_TRACE(std::string(windowName(entry->window)));
        program.app.start(false);
        gui::MainWindow* main = program.app.mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        auto* button = main->findChild<QToolButton*>(editorButton(entry->window));
        ASSERT_NE(button, nullptr);

        WindowSteps steps;
        for (Move move : GetParam().moves) play(steps, program, *entry, *filler, move);
        steps.run([&] { clickThroughWindow(button); });
        ASSERT_TRUE(steps.done());

        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(program.app.windows().state(WindowId::Preview), EditorState::NotLoaded);
        // Done was the editor's own: its code went to the preview.
        const std::vector<Move>& moves = GetParam().moves;
        if (std::find(moves.begin(), moves.end(), Move::Done) != moves.end()) {
            EXPECT_EQ(program.app.shell().state().appletKind, entry->kind);
            EXPECT_FALSE(program.app.shell().state().generatedCode.empty());
        }

        // The main window takes a click: its button opens the editor again, modally.
        bool reopened = false;
        WindowSteps again;
        again.on(qs(windowName(entry->window)), [&](QWidget* editor) {
            reopened = true;
            EXPECT_EQ(QApplication::activeModalWidget(), editor);
            filler->cancel(program, editor);
        });
        again.run([&] { clickThroughWindow(button); });
        EXPECT_TRUE(reopened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(program.app.windows().state(entry->window), EditorState::NotLoaded);
    }
    EXPECT_EQ(editors, int(editorKinds().size()));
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
        const EditorFiller* filler = editorFiller(entry);
        if (!filler || !program.app.windows().canOpen(entry.window)) continue;
        ++editors;
        SCOPED_TRACE(std::string(windowName(entry.window)));
        const QString name = qs(windowName(entry.window));
        bool stayed = false;
        WindowSteps steps;
        steps.on(name, [&](QWidget* editor) {
            QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, Qt::Key_Escape);
            QTest::keyClick(editor, Qt::Key_Escape);
            QApplication::processEvents();
            stayed = program.app.windows().state(entry.window) == EditorState::Shown && editor->isVisible();
            filler->fill(program, editor);
            filler->done(program, editor);
        });
        steps.click("Preview", "Command3");  // Edit applet
        steps.on(name, [&](QWidget* editor) {
            QTest::keyClick(editor, Qt::Key_Escape);
            QApplication::processEvents();
            stayed = stayed && program.app.windows().state(entry.window) == EditorState::Shown;
            filler->cancel(program, editor);
        });
        steps.run([&] { program.app.shell().openWindow(entry.window); });
        ASSERT_TRUE(steps.done());
        EXPECT_TRUE(stayed);
        EXPECT_EQ(program.app.windows().state(entry.window), EditorState::NotLoaded);
    }
    EXPECT_EQ(editors, int(editorKinds().size()));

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

/*
 * Tests the Swirly editor from typed fields to generated code, message boxes and preview. Each
 * test queues its actions, then opens the window; checks inside a step see the live editor, while
 * those after run() see what the shell was left with. Long texts are handled in steps that block
 * the caller, so answerProgress works their progress boxes from a timer. The expected code comes
 * from buildSwirlyCode, given the same values that were typed. Steps capture locals by reference,
 * which holds because run() returns only when the queue is empty.
 */
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <functional>

#include "core/applets/swirly.h"
#include "gui/shell/preview_window.h"
#include "gui/desktop/text_steps.h"
#include "gui/desktop/widgets.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

TEST(SwirlyWindow, DoneHandsTheCodeToThePreviewAndEditAppletKeepsTheFields) {
    GuiProgram program;
    // The colour has red in the low byte, then green, then blue: 18 + 13312 + 5636096 = 5649426,
    // which the field must show as "18,52,86".
    program.desktop.dialogs.colorChoices = {18u + 52u * 256u + 86u * 65536u};
    std::string previewText;

    WindowSteps steps;
    steps.on("Swirly", [&](QWidget* swirly) {
        auto* fonts = swirly->findChild<QComboBox*>("Combo1");
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(fonts->count(), 5);
        EXPECT_EQ(fonts->currentText(), "");
        typeInto(swirly->findChild<QWidget*>("Text7"), "Hello");
        // Return starts a second line, which the expected settings hold as CR LF between "Hello"
        // and "World".
        QTest::keyClick(swirly->findChild<QWidget*>("Text7"), Qt::Key_Return);
        typeInto(swirly->findChild<QWidget*>("Text7"), "World");
        typeInto(swirly->findChild<QWidget*>("Text10"), "200");
        typeInto(swirly->findChild<QWidget*>("Text11"), "75");
        auto* select = swirly->findChild<QLabel*>("Label5");
        QTest::mouseClick(select, Qt::LeftButton);
        EXPECT_EQ(select->text(), "");
        EXPECT_EQ(swirly->findChild<QLineEdit*>("Text1")->text(), "18,52,86");

        // The preview opens inside this click, so the next step runs before the click returns.
        click(swirly->findChild<QWidget*>("Command1"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        // Copied while the preview is up, for comparison with the shell's code after the run.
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
    // Closed windows go only when pending events are handled; before that the state need not be
    // NotLoaded yet.
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::NotLoaded);
}

// Only Text11, the height, is left empty. The one message names both fields, and the focus goes to
// the width even though it holds "200".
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
        // Puts the focus away from the width, so that finding it there after Done shows that Done
        // moved it.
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
    // A refused Done must leave no code behind, and the Cancel after it adds none.
    EXPECT_EQ(program.app.shell().state().generatedCode, "");
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::NotLoaded);
}

// Long texts go into the boxes in steps of a few characters here, and the progress shows at once.
class ShortSteps {
public:
    ShortSteps() { gui::textSteps() = {16, 0}; }
    ~ShortSteps() { gui::textSteps() = saved_; }

private:
    // Initialised before the constructor body changes the setting, so it holds the earlier values.
    // The destructor puts them back even when a failed assertion leaves the test early.
    gui::TextSteps saved_ = gui::textSteps();
};

// Lines of a page copied as the clipboard holds them, CR LF after each.
QString pastedLines(int count) {
    QString text;
    for (int line = 0; line < count; ++line) text += QString("line %1 of the pasted text\r\n").arg(line);
    return text;
}

// While `run` works, the progress boxes that show are answered: Cancel pressed through the window
// system once one has moved `stepsBeforeCancel` steps, or never (-1). Returns the windows they
// showed over while those windows took no input.
QStringList answerProgress(int stepsBeforeCancel, const std::function<void()>& run) {
    QStringList blocked;
    QTimer poll;
    // Fires whenever the running work lets events through, so the boxes are answered while `run`
    // is still on the stack.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            if (!progress || !progress->isVisible()) continue;
            const QString over = progress->parentWidget()->objectName();
            // The timer sees the same box many times, but each window name is listed once.
            if (!windowTakingInput(over) && !blocked.contains(over)) blocked.append(over);
            // With 5, values up to 4 let the work go on and the first value of 5 or more presses
            // Cancel. With -1 the first condition is false, so the work runs to its end.
            if (stepsBeforeCancel >= 0 && progress->value() >= stepsBeforeCancel) {
                clickThroughWindow(progress->findChild<QPushButton*>());
                // The click may take the box down, so the list of windows fetched before it is not
                // walked further.
                return;
            }
        }
    });
    poll.start();
    run();
    return blocked;
}

TEST(SwirlyWindow, ALongPasteShowsProgressAndCancelLeavesTheBoxAsItWas) {
    GuiProgram program;
    ShortSteps shortSteps;
    WindowSteps steps;
    steps.on("Swirly", [&](QWidget* swirly) {
        auto* box = swirly->findChild<QPlainTextEdit*>("Text7");
        typeInto(box, "Hello");
        QTextCursor selection = box->textCursor();
        // Positions lie between characters: 1 is after "H" and 4 before "o". The anchor stays at
        // 1, and both ends are checked after the cancel.
        selection.setPosition(1);
        selection.setPosition(4, QTextCursor::KeepAnchor);  // "ell" is what the paste replaces
        box->setTextCursor(selection);
        // The 200 lines come to 5690 characters, so a cancel after five short steps falls well
        // before the end.
        QApplication::clipboard()->setText(pastedLines(200));

        EXPECT_EQ(answerProgress(5, [&] { box->paste(); }), QStringList{"Swirly"});
        EXPECT_EQ(box->toPlainText(), "Hello");
        EXPECT_EQ(box->textCursor().anchor(), 1);
        EXPECT_EQ(box->textCursor().position(), 4);
        // A rollback done by undo could leave a redo entry, and Redo would then bring the
        // cancelled text back.
        EXPECT_FALSE(box->document()->isRedoAvailable());
        // The window takes input again: typed text replaces the selection.
        EXPECT_EQ(windowTakingInput("Swirly"), swirly);
        typeInto(box, "ipp");
        // "ipp" takes the place of "ell" between "H" and "o", which works only if the selection
        // survived the cancel.
        EXPECT_EQ(box->toPlainText(), "Hippo");
        click(swirly->findChild<QWidget*>("Command2"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(steps.done());
}

TEST(SwirlyWindow, ALongPasteAndItsCodeGoInStepsAndCancellingTheCodeLeadsBackToTheEditor) {
    GuiProgram program;
    ShortSteps shortSteps;
    const QString pasted = pastedLines(100);
    SwirlySettings expected;
    // The text keeps the clipboard's CR LF line ends, and fieldText must give the box's content
    // back in that form.
    expected.text = "Hi " + gui::utf8(pasted);
    expected.width = "200";
    expected.height = "60";
    std::string previewText;

    WindowSteps steps;
    steps.on("Swirly", [&](QWidget* swirly) {
        auto* box = swirly->findChild<QPlainTextEdit*>("Text7");
        typeInto(box, "Hi ");
        QApplication::clipboard()->setText(pasted);
        // The paste runs to its end here, yet the editor must still be blocked while the progress
        // shows.
        EXPECT_EQ(answerProgress(-1, [&] { box->paste(); }), QStringList{"Swirly"});
        EXPECT_EQ(gui::fieldText(box), expected.text);
        // The whole paste is one undo step.
        box->undo();
        EXPECT_EQ(box->toPlainText(), "Hi ");
        // Brings the pasted lines back, since the code expected from Done includes them.
        box->redo();
        typeInto(swirly->findChild<QWidget*>("Text10"), "200");
        typeInto(swirly->findChild<QWidget*>("Text11"), "60");

        // Done: the code goes into the preview in steps; Cancel there brings the editor back with
        // its fields, as Edit applet does.
        EXPECT_EQ(answerProgress(3, [&] { click(swirly->findChild<QWidget*>("Command1")); }), QStringList{"Preview"});
        EXPECT_EQ(program.app.windows().state(WindowId::Preview), EditorState::NotLoaded);
        EXPECT_EQ(program.app.windows().state(WindowSwirly), EditorState::Shown);
        EXPECT_EQ(gui::fieldText(box), expected.text);
        // Cancelling the preview does not discard the code: the shell already holds it in full.
        EXPECT_EQ(program.app.shell().state().generatedCode, buildSwirlyCode(expected).value());

        // Done again, to the end: the preview shows the whole code.
        QTimer leave;
        // A queued step would act as soon as the preview takes input. This timer instead waits
        // until the preview has its text and no progress box is left.
        leave.setInterval(0);
        QObject::connect(&leave, &QTimer::timeout, [&] {
            QWidget* preview = program.app.windows().widget(WindowId::Preview);
            if (!preview || !preview->isVisible() || preview->findChild<QProgressDialog*>()) return;
            if (preview->findChild<QPlainTextEdit*>("Text1")->document()->isEmpty()) return;
            previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
            // Stopped first, so that events handled while the windows close cannot run this a
            // second time.
            leave.stop();
            program.app.shell().returnToMainMenu();
        });
        leave.start();
        // Started after the timer, because the click may not return until the timer has left the
        // preview.
        click(swirly->findChild<QWidget*>("Command1"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(steps.done());
    EXPECT_EQ(program.app.shell().state().generatedCode, buildSwirlyCode(expected).value());
    EXPECT_EQ(previewText, program.app.shell().state().generatedCode);
}

}  // namespace
}  // namespace quillon::testing

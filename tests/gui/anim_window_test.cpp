/*
 * Drives the animation editor through real widgets: rows are added, cut, pasted and given
 * properties, then the animation is handed to the preview, saved, reopened and closed. The steps
 * for the windows are queued first and run when the shell opens the editor, so their order must
 * match the order in which the windows appear. Answers and file choices for the dialogs are set
 * just before the clicks that use them, and the messages shown are read back from the same fake
 * desktop. Later parts of the test depend on the rows, sizes and saved file left by earlier ones.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>

#include <filesystem>

#include "core/animation/anim_form.h"
#include "core/animation/animation.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// A null widget, or one that is not a QListWidget, gives an empty list instead of a crash.
QStringList entries(QWidget* list) {
    QStringList texts;
    auto* box = qobject_cast<QListWidget*>(list);
    for (int row = 0; box && row < box->count(); ++row) texts << box->item(row)->text();
    return texts;
}

// With QUILLON_SCREENSHOTS set to a folder, the window is saved there as a picture.
void screenshot(QWidget* window, const char* name) {
    // An unset or empty variable means no picture. Pending events run before the grab so that
    // layout and text changes just made are in it.
    const QByteArray folder = qgetenv("QUILLON_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    window->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// A real double-click arrives as a full click followed by the double-click event, so both are
// sent. They go to the viewport, which receives an item view's mouse events and whose coordinates
// visualItemRect uses.
void doubleClick(QListWidget* list, int row) {
    QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

TEST(AnimWindow, AddPropertiesDoneEditAppletFileMenuAndReturn) {
    GuiProgram program;
    // These are references into the fake desktop, so assigning to answers or files later in the
    // test changes what the next dialogs return.
    auto& messages = program.desktop.messages.shown;
    auto& answers = program.desktop.messages.answers;
    auto& files = program.desktop.dialogs.fileChoices;
    QTemporaryDir pictures;
    makeFiles(pictures.path(), {"b.GIF", "a.gif", "c.Jpg", "notes.txt"});
    // A fatal failure inside a helper returns from the helper alone, so the test has to ask for it
    // and stop here itself.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QString previous = QDir::currentPath();
    // The editor is expected to list this folder at its start, so the change must come before the
    // window opens. The last line of the test puts the old folder back.
    QDir::setCurrent(pictures.path());
    const std::string saved = (pictures.path() + "/show.qla").toStdString();

    auto find = [](QWidget* window, const char* name) { return window->findChild<QWidget*>(name); };
    auto list = [](QWidget* window, const char* name) { return window->findChild<QListWidget*>(name); };

    WindowSteps steps;
    steps.on("Anim", [&](QWidget* anim) {
        EXPECT_EQ(anim->windowTitle(), "Animations/Billboards/Slideshows");
        // The file list is read after this wait, so that the start folder has been loaded.
        waitForStartFolders(anim);
        // Extensions match in either case, notes.txt is left out, and the order is by name, not
        // the order of creation.
        EXPECT_EQ(entries(find(anim, "File1")), (QStringList{"a.gif", "b.GIF", "c.Jpg"}));
        EXPECT_EQ(anim->findChild<QLabel*>("Label22")->text(), "Transistion");
        EXPECT_EQ(anim->findChild<QComboBox*>("Combo3")->currentText(), "0 - Infinite");
        EXPECT_FALSE(find(anim, "SetPropsButton")->isEnabled());
        for (const char* name :
             {"Drive1",     "Dir1",       "Command1",   "List3",      "List4",    "List5",     "List6",
              "SSCommand1", "SSCommand2", "SSCommand3", "SSCommand4", "Command3", "Command7",  "Text20",
              "Text21",     "Text1",      "Label16",    "Command2",   "Command4", "SSCommand5"})
            EXPECT_NE(find(anim, name), nullptr) << name;

        // Add with the button and with a double-click; a row selected in any list is current in all.
        list(anim, "File1")->setCurrentRow(0);
        click(find(anim, "Command1"));
        // Row 2 of the file list is c.Jpg. Adding rows 0, 2 and 1 makes the image list a.gif,
        // c.Jpg, b.GIF, which shows that it keeps the order of adding.
        doubleClick(list(anim, "File1"), 2);
        list(anim, "File1")->setCurrentRow(1);
        click(find(anim, "Command1"));
        EXPECT_EQ(entries(find(anim, "List1")), (QStringList{"a.gif", "c.Jpg", "b.GIF"}));
        // Each image has an entry in the parallel lists even when its text is empty, which keeps
        // row numbers equal across them.
        EXPECT_EQ(list(anim, "List6")->count(), 3);
        list(anim, "List4")->setCurrentRow(1);
        EXPECT_EQ(list(anim, "List1")->currentRow(), 1);
        EXPECT_EQ(list(anim, "List6")->currentRow(), 1);
        EXPECT_TRUE(find(anim, "SetPropsButton")->isEnabled());

        // Cut the middle row and paste it first.
        click(find(anim, "SSCommand1"));
        EXPECT_EQ(program.desktop.clipboard.content, "c.Jpg");
        // After the cut a.gif is row 0. Pasting goes before the current row, so c.Jpg becomes row
        // 0 and a.gif moves to row 1.
        list(anim, "List1")->setCurrentRow(0);
        click(find(anim, "SSCommand3"));
        EXPECT_EQ(entries(find(anim, "List1")), (QStringList{"c.Jpg", "a.gif", "b.GIF"}));
        // The current row follows a.gif down to 1, so the properties set next belong to a.gif.
        EXPECT_EQ(list(anim, "List5")->currentRow(), 1);
        click(find(anim, "SetPropsButton"));
    });
    // The properties of the current row.
    steps.on("ImgProps", [&](QWidget* props) {
        screenshot(props, "img-props");
        EXPECT_EQ(props->windowTitle(), "Image Properties");
        auto* transition = props->findChild<QComboBox*>("Combo3");
        auto* direction = props->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(transition->count(), 9);
        EXPECT_EQ(props->findChild<QLabel*>("Label6")->text(), "Direction:");
        EXPECT_EQ(props->findChild<QLineEdit*>("Text2")->text(), "");
        transition->setCurrentIndex(6);
        // setCurrentIndex doesn't send activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand to make the dialog relabel and refill the direction list.
        emit transition->activated(6);
        EXPECT_EQ(props->findChild<QLabel*>("Label6")->text(), "Slide In from:");
        EXPECT_EQ(direction->count(), 9);
        direction->setCurrentIndex(2);
        typeInto(props->findChild<QWidget*>("Text1"), "-3");
        // The comparison covers 42 characters, the full length of the expected sentence, and
        // leaves any text after it free.
        EXPECT_EQ(messages.back().substr(0, 42), "Enter a number greater than -3 for Pauses.");
        props->findChild<QLineEdit*>("Text1")->clear();
        // Ticking the box writes -1 into the emptied pause field and locks it, so the value comes
        // from the box and not from typing.
        click(props->findChild<QWidget*>("Check1"));
        EXPECT_EQ(props->findChild<QLineEdit*>("Text1")->text(), "-1");
        EXPECT_FALSE(props->findChild<QWidget*>("Text1")->isEnabled());
        typeInto(props->findChild<QWidget*>("Text2"), "http://x/");
        click(props->findChild<QWidget*>("Command1"));
    });
    steps.on("Anim", [&](QWidget* anim) {
        // Only row 1 takes the dialog's values; its neighbours stay empty. Transition index 6 and
        // direction index 2 are joined into one entry, "slidein(3)".
        EXPECT_EQ(entries(find(anim, "List3")), (QStringList{"", "-1", ""}));
        EXPECT_EQ(entries(find(anim, "List4")), (QStringList{"", "slidein(3)", ""}));
        EXPECT_EQ(entries(find(anim, "List5")), (QStringList{"", "http://x/", ""}));
        EXPECT_EQ(list(anim, "List1")->currentRow(), 1);
        doubleClick(list(anim, "List6"), 1);
    });
    // Cancel in the dialog changes nothing.
    steps.on("ImgProps", [&](QWidget* props) {
        // Reopening splits "slidein(3)" back into its two combo boxes. The check box starts clear
        // although the row's pause is -1.
        EXPECT_EQ(props->findChild<QComboBox*>("Combo3")->currentText(), "slidein");
        EXPECT_EQ(props->findChild<QComboBox*>("Combo1")->currentText(), "3");
        EXPECT_FALSE(props->findChild<QCheckBox*>("Check1")->isChecked());
        // This unsaved sound must not reach List6 after Cancel, which the next step checks.
        props->findChild<QLineEdit*>("Text3")->setText("x.au");
        click(props->findChild<QWidget*>("Command2"));
    });
    steps.on("Anim", [&](QWidget* anim) {
        EXPECT_EQ(entries(find(anim, "List6")), (QStringList{"", "", ""}));
        // Deselect leaves Set Properties enabled, which then asks for a row.
        click(find(anim, "Command3"));
        EXPECT_EQ(list(anim, "List1")->currentRow(), -1);
        EXPECT_TRUE(find(anim, "SetPropsButton")->isEnabled());
        // The count is taken first so that the message checked below is known to be new and not
        // one left from an earlier step.
        const std::size_t before = messages.size();
        click(find(anim, "SetPropsButton"));
        ASSERT_EQ(messages.size(), before + 1);
        EXPECT_EQ(messages.back(), NoRowForPropertiesMessage);

        // Width and height checks while typing; Done refused without a height.
        typeInto(find(anim, "Text20"), "-");
        EXPECT_EQ(messages.back(), "Enter a positive number for Applet Width.");
        anim->findChild<QLineEdit*>("Text20")->clear();
        typeInto(find(anim, "Text20"), "300");
        click(find(anim, "Command2"));
        EXPECT_EQ(messages.back(), "Applet width and height properties are required.  Please enter them.");
        // The focus goes to the width box even though the height is the one missing.
        EXPECT_EQ(anim->focusWidget(), find(anim, "Text20"));
        typeInto(find(anim, "Text21"), "200");
        screenshot(anim, "anim");

        // Done: Cancel, then Yes with the save cancelled, stay; Yes with a file saves and hands off.
        answers = {Answer::Cancel, Answer::Yes, Answer::Yes};
        // Cancel opens no file dialog, so the two choices belong to the two Yes answers: the first
        // save is cancelled and the second gets a path.
        files = {std::nullopt, saved};
        click(find(anim, "Command2"));
        click(find(anim, "Command2"));
        // After two refused attempts nothing has been handed to the shell yet. The third click is
        // the one that leads to the preview.
        EXPECT_EQ(program.app.shell().state().appletKind, KindNone);
        EXPECT_TRUE(anim->isVisible());
        click(find(anim, "Command2"));
    });
    steps.click("Preview", "Command3");  // Edit applet
    steps.run([&] { program.app.shell().openWindow(WindowAnim); });
    ASSERT_TRUE(steps.done());

    const auto& state = program.app.shell().state();
    EXPECT_EQ(state.appletKind, KindAnimation);
    EXPECT_TRUE(std::filesystem::exists(saved));
    QWidget* anim = program.app.windows().widget(WindowAnim);
    ASSERT_NE(anim, nullptr);
    auto control = [anim](const char* name) { return anim->findChild<QWidget*>(name); };
    EXPECT_EQ(program.app.windows().state(WindowAnim), EditorState::Shown);
    EXPECT_EQ(entries(control("List1")), (QStringList{"c.Jpg", "a.gif", "b.GIF"}));
    EXPECT_EQ(entries(control("List4")), (QStringList{"", "slidein(3)", ""}));

    // The expected code is built from settings written out by hand, so the comparison tests what
    // the window collected, not the wording of the code.
    AnimationSettings expected;
    expected.width = "300";
    expected.height = "200";
    expected.images = {{"c.Jpg"}, {"a.gif", "-1", "slidein(3)", "http://x/", ""}, {"b.GIF"}};
    EXPECT_EQ(state.generatedCode, buildAnimationCode(expected));

    // Done answered No goes straight to the preview.
    answers = {Answer::No};
    // The first set of steps is used up, so this second trip to the preview needs its own.
    WindowSteps again;
    again.click("Preview", "Command3");
    again.run([&] { click(control("Command2")); });
    EXPECT_TRUE(again.done());
    EXPECT_EQ(program.app.windows().state(WindowAnim), EditorState::Shown);

    // File New (No), Open, Save.
    answers = {Answer::No};
    anim->findChild<QAction*>("mnuFileNew")->trigger();
    EXPECT_EQ(entries(control("List1")), QStringList{});
    EXPECT_EQ(anim->findChild<QLineEdit*>("Text20")->text(), "");
    EXPECT_EQ(anim->findChild<QComboBox*>("Combo3")->currentText(), "0 - Infinite");
    files = {saved};
    anim->findChild<QAction*>("mnuFileOpen")->trigger();
    EXPECT_EQ(entries(control("List1")), (QStringList{"c.Jpg", "a.gif", "b.GIF"}));
    // The saved file carries "null" for an empty transition, and opening shows that placeholder,
    // so these rows differ from the empty entries seen before the save.
    EXPECT_EQ(entries(control("List4")), (QStringList{"null", "slidein(3)", "null"}));
    EXPECT_EQ(anim->findChild<QLineEdit*>("Text21")->text(), "200");
    const std::string copy = (pictures.path() + "/copy.qla").toStdString();
    files = {copy};
    anim->findChild<QAction*>("mnuFileSave")->trigger();
    EXPECT_TRUE(std::filesystem::exists(copy));

    // The close box of a changed animation asks what Return to Main menu asks; Cancel keeps it.
    typeInto(control("Text20"), "0");
    answers = {Answer::Cancel};
    const std::size_t shownBefore = messages.size();
    anim->close();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), shownBefore + 1);
    EXPECT_EQ(messages.back(), SaveBeforeExitQuestion);
    EXPECT_EQ(program.app.windows().state(WindowAnim), EditorState::Shown);
    EXPECT_TRUE(anim->isVisible());

    // Return to Main menu: Cancel and a cancelled save keep the editor; No closes it.
    answers = {Answer::Cancel, Answer::Yes, Answer::No};
    files = {std::nullopt};
    // The first round uses Cancel and the second Yes with no file chosen; both must leave the
    // editor open.
    for (int i = 0; i < 2; ++i) {
        anim->findChild<QAction*>("mnuFileExit")->trigger();
        EXPECT_EQ(program.app.windows().state(WindowAnim), EditorState::Shown);
    }
    // The last dialog was the one for project files, which shows that Yes really reached the save
    // step before it was cancelled.
    EXPECT_EQ(program.desktop.dialogs.seen.back().filter, AnimationProjectFilter);
    anim->findChild<QAction*>("mnuFileExit")->trigger();
    // Events run before the state is read, so that any closing work still queued is finished.
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowAnim), EditorState::NotLoaded);
    EXPECT_EQ(messages.back(), SaveBeforeExitQuestion);

    // The old folder must be current again before the temporary one is deleted at the end of the
    // test.
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace quillon::testing

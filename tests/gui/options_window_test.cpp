/*
 * Drives the Options window in a complete program and checks what its fields show and what reaches
 * the settings store. The tests queue their actions in a WindowSteps before run() opens the
 * window, so the lambdas work on the open window, and done() then confirms that the queue was
 * played. The stored values are read after the window is left through OK or Cancel. Most of this
 * runs on fake desktop services; the last test uses the real QSettings store, to carry paths from
 * one Application to the next.
 */
#include <QCheckBox>
#include <QSettings>

#include "core/shell/program_settings.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Finds the box by its object name at any depth below the window; the result is null if no line
// edit has that name.
QLineEdit* field(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

TEST(OptionsWindow, BrowseFillsTheFieldsAndOkStoresTheFilledOnes) {
    GuiProgram program;
    // The choices are used up in order: the path answers the first Browse, and nullopt makes the
    // second one a cancelled dialog.
    program.desktop.dialogs.fileChoices = {"/usr/bin/chromium", std::nullopt};
    ProgramSettings settings(program.desktop.settings);
    // Stored before the window opens, because the fields take their text from the settings at that
    // point.
    settings.setHtmlEditor("/usr/bin/kate");

    WindowSteps steps;
    steps.on("Options", [&](QWidget* options) {
        // No browser is stored yet, so the box shows its default path.
        EXPECT_EQ(field(options, "Text4")->text(), "c:\\");
        EXPECT_EQ(field(options, "Text1")->text(), "/usr/bin/kate");
        click(options->findChild<QWidget*>("Command2"));  // Browse for the browser
        EXPECT_EQ(field(options, "Text4")->text(), "/usr/bin/chromium");
        click(options->findChild<QWidget*>("Command4"));  // Browse for the editor, cancelled
        // A cancelled Browse empties the box instead of keeping the old path, which gives OK one
        // filled and one empty field to handle.
        EXPECT_EQ(field(options, "Text1")->text(), "");
        click(options->findChild<QWidget*>("Command1"));  // OK
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Options); });
    ASSERT_TRUE(steps.done());

    EXPECT_EQ(settings.browser(), "/usr/bin/chromium");
    // The empty box was skipped by OK: the editor path from before the window opened is still
    // stored.
    EXPECT_EQ(settings.htmlEditor(), "/usr/bin/kate");
    EXPECT_EQ(program.desktop.dialogs.seen.at(0).title, "Browse For Browser...");
    EXPECT_EQ(program.desktop.dialogs.seen.at(1).title, "Browse For HTML Editor...");
    // Handles events still queued from closing before the window's state is read.
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowId::Options), EditorState::NotLoaded);
}

TEST(OptionsWindow, PlayerCheckBoxShowsTheSettingAndOkStoresItsChange) {
    GuiProgram program;
    ProgramSettings settings(program.desktop.settings);
    WindowSteps steps;
    steps.on("Options", [&](QWidget* options) {
        auto* box = options->findChild<QCheckBox*>("Check1");
        // A failed ASSERT leaves just this lambda, before the null pointer would be used.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "&Show effects with the Quillon player in the preview");
        // With nothing stored the player counts as switched on.
        EXPECT_TRUE(box->isChecked());
        // Space toggles the box that has the focus, so this covers the keyboard way; the live view
        // test uses the mouse.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_FALSE(box->isChecked());
        click(options->findChild<QWidget*>("Command1"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Options); });
    ASSERT_TRUE(steps.done());
    EXPECT_FALSE(settings.previewPlayer());

    // The second opening shows that the box follows the stored value and not its default, which is
    // checked.
    WindowSteps again;
    again.on("Options", [&](QWidget* options) {
        EXPECT_FALSE(options->findChild<QCheckBox*>("Check1")->isChecked());
        click(options->findChild<QWidget*>("Command3"));
    });
    again.run([&] { program.app.shell().openWindow(WindowId::Options); });
    ASSERT_TRUE(again.done());
}

#ifdef QUILLON_LIVE_VIEW
TEST(OptionsWindow, LiveViewCheckBoxIsOnUntilClearedAndOkStoresIt) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("Options", [&](QWidget* options) {
        auto* box = options->findChild<QCheckBox*>("Check2");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Show the &live view beside the editors");
        EXPECT_TRUE(box->isChecked());
        click(box);
        click(options->findChild<QWidget*>("Command1"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Options); });
    ASSERT_TRUE(steps.done());
    // A cleared box is stored as the text "0"; at() throws if OK wrote no such key.
    EXPECT_EQ(program.desktop.settings.values.at("Apps/LiveView"), "0");
}
#endif

TEST(OptionsWindow, CancelStoresNothing) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("Options", [&](QWidget* options) {
        // The box opens with its default path, which has to go before the new one is typed.
        field(options, "Text4")->clear();
        typeInto(field(options, "Text4"), "/opt/browser");
        click(options->findChild<QWidget*>("Command3"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::Options); });
    ASSERT_TRUE(steps.done());
    // The whole store is compared, so a default written on Cancel would fail here just as the
    // typed path would.
    EXPECT_TRUE(program.desktop.settings.values.empty());
}

// The paths live in the desktop's settings store and are there again at the next start.
TEST(OptionsWindow, PathsOutliveTheProgram) {
    // This store is a real one that persists between test runs, so old values under "Apps" are
    // removed first; otherwise they could pass for values written below.
    QSettings("Quillon", "Quillon").remove("Apps");
    // Declared outside both blocks because the two programs use its members through pointers.
    FakeDesktop desktop;
    QTemporaryDir directory;
    // The null entry stands in the place of the settings service, which leaves the program on its
    // own store.
    const gui::ServiceOverrides fakesButSettings{&desktop.messages, &desktop.dialogs,  &desktop.clipboard,
                                                 nullptr,           &desktop.launcher, &desktop.link,
                                                 &desktop.help,     &desktop.pointer};
    {
        // The block destroys the first program before the second starts, so no path can be passed
        // on in memory.
        gui::Application first(directory.path(), fakesButSettings);
        WindowSteps steps;
        steps.on("Options", [&](QWidget* options) {
            // The space in the path checks that it comes back whole.
            field(options, "Text4")->setText("/usr/bin/my browser");
            field(options, "Text1")->setText("/usr/bin/kate");
            click(options->findChild<QWidget*>("Command1"));
        });
        steps.run([&] { first.shell().openWindow(WindowId::Options); });
        ASSERT_TRUE(steps.done());
    }
    {
        gui::Application second(directory.path(), fakesButSettings);
        WindowSteps steps;
        steps.on("Options", [&](QWidget* options) {
            EXPECT_EQ(field(options, "Text4")->text(), "/usr/bin/my browser");
            EXPECT_EQ(field(options, "Text1")->text(), "/usr/bin/kate");
            click(options->findChild<QWidget*>("Command3"));
        });
        steps.run([&] { second.shell().openWindow(WindowId::Options); });
        ASSERT_TRUE(steps.done());
    }
    // Reads the key directly, which proves that the path went through QSettings and not through
    // the shared directory.
    QSettings stored("Quillon", "Quillon");
    EXPECT_EQ(stored.value("Apps/Browser").toString(), "/usr/bin/my browser");
    stored.remove("Apps");
}

}  // namespace
}  // namespace quillon::testing

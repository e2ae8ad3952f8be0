/*
 * Exercises PreferencesForm, which reads the stored program settings when it is made, lets its
 * fields be changed and writes them back in store(). The fixture puts a Shell and a
 * ProgramSettings on one fake desktop, so a test can change a setting on one side and see it on
 * the other. Browsing goes through the shell's shared dialog and its chosenFileName, which outlive
 * the form.
 */
#include "core/shell/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shell/browser_preview.h"
#include "core/shell/program_settings.h"
#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using testing::FakeDesktop;

class PreferencesTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Shell shell{desktop.services(), "/opt/quillon"};
    ProgramSettings settings{desktop.settings};
};

// The placeholder is really written by store(), yet isSet() does not count it as a chosen program.
// Code that asks whether a browser is set must therefore use isSet() and not look for an empty
// value.
TEST_F(PreferencesTest, NothingStoredShowsTheDefaultWhichStillCountsAsUnset) {
    PreferencesForm form(shell);
    EXPECT_EQ(form.browser, "c:\\");
    EXPECT_EQ(form.htmlEditor, "c:\\");
    form.store();
    EXPECT_EQ(desktop.settings.values.at("Apps/Browser"), "c:\\");
    EXPECT_FALSE(ProgramSettings::isSet(settings.browser()));
    EXPECT_FALSE(ProgramSettings::isSet(settings.htmlEditor()));
}

TEST_F(PreferencesTest, PlayerCheckBoxIsOnUntilSwitchedOffAndOkStoresIt) {
    PreferencesForm first(shell);
    EXPECT_TRUE(first.previewPlayer);
    first.store();
    EXPECT_TRUE(settings.previewPlayer());

    first.previewPlayer = false;
    first.store();
    EXPECT_EQ(desktop.settings.values.at("Apps/PreviewPlayer"), "0");
    // A new form is made here because the fields are filled from the settings at construction.
    EXPECT_FALSE(PreferencesForm(shell).previewPlayer);

    PreferencesForm cancelled(shell);  // changed, then the window closed without OK
    cancelled.previewPlayer = true;
    EXPECT_FALSE(settings.previewPlayer());
}

TEST_F(PreferencesTest, StoredPathsAreShownAndTypedPathsStoredAsTyped) {
    settings.setBrowser("/usr/bin/firefox");
    settings.setHtmlEditor("/usr/bin/kate");
    PreferencesForm form(shell);
    EXPECT_EQ(form.browser, "/usr/bin/firefox");
    EXPECT_EQ(form.htmlEditor, "/usr/bin/kate");

    form.browser = " ~/bin/my browser ";
    // The blanks at both ends and the "~" must survive, since the path is neither trimmed nor
    // expanded on its way to the settings.
    form.store();
    EXPECT_EQ(settings.browser(), " ~/bin/my browser ");
    EXPECT_EQ(settings.htmlEditor(), "/usr/bin/kate");
}

TEST_F(PreferencesTest, BrowseSetsUpTheSharedDialogAndFillsTheField) {
    // Values left by an earlier use of the shared dialog; the two picks must replace the old name.
    shell.state().chosenFileName = "/from/before";
    shell.commonDialog().cancelError = true;
    desktop.dialogs.fileChoices = {"/usr/bin/chromium", "/usr/bin/bluefish"};
    PreferencesForm form(shell);

    form.browseForBrowser();
    form.browseForHtmlEditor();

    EXPECT_EQ(form.browser, "/usr/bin/chromium");
    EXPECT_EQ(form.htmlEditor, "/usr/bin/bluefish");
    EXPECT_EQ(shell.state().chosenFileName, "/usr/bin/bluefish");
    EXPECT_THAT(desktop.log, ElementsAre("open: Browse For Browser...", "open: Browse For HTML Editor..."));
    for (const DialogObject& seen : desktop.dialogs.seen) {
        EXPECT_EQ(seen.filter, ProgramFileFilter);
        EXPECT_EQ(seen.filterIndex, 2);
    }
    // Nothing is stored before OK.
    EXPECT_TRUE(desktop.settings.values.empty());
}

// A cancel clears the field and the shared file name, but store() passes over the empty field, so
// the old browser stays. The other field is still stored in the same call.
TEST_F(PreferencesTest, CancelledBrowseEmptiesTheFieldAndOkKeepsThatSetting) {
    settings.setBrowser("/usr/bin/firefox");
    shell.state().chosenFileName = "/from/before";
    desktop.dialogs.fileChoices = {std::nullopt};
    PreferencesForm form(shell);
    form.htmlEditor = "/usr/bin/kate";

    form.browseForBrowser();
    EXPECT_EQ(form.browser, "");
    EXPECT_EQ(shell.state().chosenFileName, "");

    form.store();
    EXPECT_EQ(settings.browser(), "/usr/bin/firefox");
    EXPECT_EQ(settings.htmlEditor(), "/usr/bin/kate");
}

}  // namespace
}  // namespace quillon

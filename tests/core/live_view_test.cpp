/*
 * Pins the logic behind the live view without a window or a real clock. LiveViewSchedule decides
 * when a build is due from the times passed to it, and LiveViewState turns each build result into
 * a page, a note and a dimmed flag, reporting whether the page must be loaded again. Free
 * functions cut long code, sort the page's requests and links, and pick the folder. The settings
 * test checks that the view and the preferences form work on the same stored value.
 */
#include "core/shell/live_view.h"

#include <gtest/gtest.h>

#include "core/shell/browser_preview.h"
#include "core/shell/preferences.h"
#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

// wait() gives the time left until a build is due, or nothing if none is pending; take() is true
// when one is due and uses it up.
TEST(LiveViewSchedule, BuildsOnceTheDelayAfterTheLastChangeHasPassed) {
    LiveViewSchedule schedule(200);
    EXPECT_FALSE(schedule.wait(0));
    EXPECT_FALSE(schedule.take(0));

    schedule.changed(1000);
    schedule.changed(1150);  // typing on: the build moves with the last key
    // The last change at 1150 plus the delay of 200 makes 1350, which is 150 away; one tick
    // earlier, at 1349, take() still refuses.
    EXPECT_EQ(schedule.wait(1200), 150);
    EXPECT_FALSE(schedule.take(1349));
    EXPECT_TRUE(schedule.take(1350));
    EXPECT_FALSE(schedule.take(1400));  // taken once
    EXPECT_FALSE(schedule.wait(1400));
}

// The changes at 250 and 300 would be due at 500, but a load in progress holds them back. Once it
// finishes they are overdue, so wait() gives 0, meaning now, as opposed to nothing, and a single
// take() covers both.
TEST(LiveViewSchedule, WaitsForThePageBeingLoadedAndThenBuildsTheChangesMadeMeanwhileOnce) {
    LiveViewSchedule schedule(200);
    schedule.changed(0);
    ASSERT_TRUE(schedule.take(200));
    schedule.loadStarted();
    schedule.changed(250);
    schedule.changed(300);
    EXPECT_FALSE(schedule.wait(600));
    EXPECT_FALSE(schedule.take(600));
    schedule.loadFinished();
    EXPECT_EQ(schedule.wait(600), 0);
    EXPECT_TRUE(schedule.take(600));
    EXPECT_FALSE(schedule.take(700));
}

// buildNow() makes a build due at once, and a change arriving before it is taken must not push it
// back by the delay.
TEST(LiveViewSchedule, TheFirstPictureIsNotHeldBackByTyping) {
    LiveViewSchedule schedule(200);
    schedule.buildNow();
    schedule.changed(5000);
    EXPECT_EQ(schedule.wait(5000), 0);
    EXPECT_TRUE(schedule.take(5000));
    schedule.changed(5010);  // after it, changes wait again
    EXPECT_EQ(schedule.wait(5010), 200);
}

// showBuild() returns true just when the page text differs from the one already held, so the
// caller can skip a reload. A refusal changes the note and the dimming but leaves the page alone.
TEST(LiveViewState, ShowsBuiltPagesAndKeepsTheLastOneDimmedAfterARefusal) {
    LiveViewState state;
    EXPECT_FALSE(state.showBuild(fail("Please input values for\r\napplet  width and height.")));
    // The note is a single line: the line break and the double space of the message each become
    // one space.
    EXPECT_EQ(state.note(), "Please input values for applet width and height.");
    EXPECT_FALSE(state.dimmed());  // nothing to dim yet
    EXPECT_FALSE(state.hasPage());

    EXPECT_TRUE(state.showBuild(BuildResult(std::string("<APPLET CODE=\"x\"></APPLET>"))));
    EXPECT_EQ(state.page(), tempPreviewPageText("<APPLET CODE=\"x\"></APPLET>", true));
    EXPECT_EQ(state.note(), "");
    EXPECT_FALSE(state.showBuild(BuildResult(std::string("<APPLET CODE=\"x\"></APPLET>"))));  // the same page

    EXPECT_FALSE(state.showBuild(fail("You must enter a text.")));
    EXPECT_TRUE(state.dimmed());
    EXPECT_EQ(state.note(), "You must enter a text.");
    EXPECT_EQ(state.page(), tempPreviewPageText("<APPLET CODE=\"x\"></APPLET>", true));

    // Mended with the same code as before: the note and the veil go, the page needs no reload.
    EXPECT_FALSE(state.showBuild(BuildResult(std::string("<APPLET CODE=\"x\"></APPLET>"))));
    EXPECT_FALSE(state.dimmed());
    EXPECT_EQ(state.note(), "");
}

// The note follows the cut flag even when the code, and so the page, is the same and the result is
// false.
TEST(LiveViewState, CodeCutShort) {
    LiveViewState state;
    EXPECT_TRUE(state.showCode("<P>a</P>", true));
    EXPECT_EQ(state.note(), LiveViewCutNote);
    EXPECT_FALSE(state.showCode("<P>a</P>", false));
    EXPECT_EQ(state.note(), "");
}

// A limit of 12 falls inside "line two", so the part ends after the 10 bytes of the first line.
// Lengths are in bytes: a limit of 3 would split the two-byte character after "ab", so the cut
// moves back to 2. Code exactly as long as the limit stays whole.
TEST(LiveViewCodePart, LongCodeIsCutAtTheLastLineEndWithinTheLimit) {
    struct Case {
        std::string code;
        std::size_t limit;
        std::string part;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        {"0123456789", 10, "0123456789"},
        {"line one\r\nline two\r\n", 12, "line one\r\n"},
        {"abcdefghijkl", 5, "abcde"},             // no line end: cut at the limit
        {"ab\xC3\xA9\xC3\xA9", 3, "ab"},          // never inside a character
        {"\n" + std::string(20, 'x'), 10, "\n"},  // a line end at the very start
    };
    for (const Case& c : cases) EXPECT_EQ(liveViewCodePart(c.code, c.limit), c.part) << c.code;
}

// A file must lie below the folder once ".." is resolved, and the match ends at a separator, so
// "/home/ann/website" is not under "/home/ann/web". The folder itself is blocked too. The player's
// file name is special directly in the folder; in a subfolder it is an ordinary file.
TEST(LiveViewRequests, OnlyFilesUnderTheFolderAndThePlayerAreLoaded) {
    struct Case {
        std::string_view scheme;
        std::string_view path;
        LiveViewRequest expected;
    };
    const Case cases[] = {
        {"file", "/home/ann/web/a.gif", LiveViewRequest::Allow},
        {"file", "/home/ann/web/sounds/tick.au", LiveViewRequest::Allow},
        {"file", "/home/ann/web/quillon-player.js", LiveViewRequest::Player},
        {"file", "/home/ann/web/sub/quillon-player.js", LiveViewRequest::Allow},
        {"file", "/home/ann/web/../secret.gif", LiveViewRequest::Block},
        {"file", "/home/ann/website/a.gif", LiveViewRequest::Block},  // a folder that only starts alike
        {"file", "/etc/passwd", LiveViewRequest::Block},
        {"file", "/home/ann/web", LiveViewRequest::Block},
        {"file", "/home/ann/web/", LiveViewRequest::Block},
        {"http", "", LiveViewRequest::Block},
        {"https", "", LiveViewRequest::Block},
        {"ws", "", LiveViewRequest::Block},
        {"ftp", "", LiveViewRequest::Block},
        {"data", "", LiveViewRequest::Allow},
        {"quillon-live", "", LiveViewRequest::Allow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(liveViewRequest(c.scheme, c.path, "/home/ann/web"), c.expected) << c.scheme << " " << c.path;
    // A slash at the end of the folder makes no difference, and an empty folder allows no file at
    // all instead of matching every absolute path.
    EXPECT_EQ(liveViewRequest("file", "/home/ann/web/a.gif", "/home/ann/web/"), LiveViewRequest::Allow);
    EXPECT_EQ(liveViewRequest("file", "/a.gif", ""), LiveViewRequest::Block);
}

// The scheme is compared without regard to case, as "HTTPS" shows. Text with no scheme, or none at
// all, is refused like the schemes not on the list.
TEST(LiveViewLinks, WebAndMailAddressesOpenInTheBrowserAndNothingElse) {
    for (std::string_view address : {"http://example.com/", "HTTPS://example.com/a", "mailto:ann@example.com"})
        EXPECT_EQ(liveViewLink(address), LiveViewLink::OpenInBrowser) << address;
    for (std::string_view address : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,x", "about:blank",
                                     "quillon-live:/quillon-player.js", "no scheme", ""})
        EXPECT_EQ(liveViewLink(address), LiveViewLink::Refuse) << address;
}

// An empty folder counts as no folder, just like a missing one.
TEST(LiveViewFolder, ThePickersFolderElseTheProgramsDirectory) {
    EXPECT_EQ(liveViewFolder(std::string("/home/ann/web"), "/opt/quillon"), "/home/ann/web");
    EXPECT_EQ(liveViewFolder(std::string(), "/opt/quillon"), "/opt/quillon");
    EXPECT_EQ(liveViewFolder(std::nullopt, "/opt/quillon"), "/opt/quillon");
}

TEST(LiveViewSettings, ShownAndUnfoldedUntilChangedAndThePreferencesOkStoresTheCheckBox) {
    testing::FakeDesktop desktop;
    // Both this object and the shell below use the fake's one settings store, so each can see what
    // the other writes.
    LiveViewSettings settings(desktop.settings);
    EXPECT_TRUE(settings.shown());
    EXPECT_FALSE(settings.folded());
    settings.setFolded(true);
    EXPECT_TRUE(settings.folded());

    Shell shell(desktop.services(), "/opt/quillon");
    PreferencesForm form(shell);
    EXPECT_TRUE(form.liveView);
    form.liveView = false;
    form.store();
    EXPECT_EQ(desktop.settings.values.at("Apps/LiveView"), "0");
    // This object was made before the form stored its value, so shown() must not rely on something
    // read at construction.
    EXPECT_FALSE(settings.shown());
    EXPECT_FALSE(PreferencesForm(shell).liveView);
}

}  // namespace
}  // namespace quillon

/*
 * Follows applet code on its way to a browser: it is wrapped in a page, the page is written to the
 * program directory, and its path goes to the browser named in the settings by a launch, a
 * conversation or both. FakeDesktop stands in for the desktop and keeps messages, pointer changes,
 * launches and conversations in one log, so the order of steps is checked along with their
 * content. The page and player files are real and go to a temporary directory. The later tests
 * cover starting an HTML editor, picking a file and when a stored program counts as unset.
 */
#include "core/shell/browser_preview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/shell/player.h"
#include "core/shell/program_settings.h"
#include "fakes/fake_desktop.h"
#include "fakes/temp_files.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::FakeDesktop;
using ::testing::IsEmpty;

using testing::filesIn;
using testing::readFile;
using testing::TempDirectory;

TEST(TempPreviewPage, WrapsTheCodeInAPage) {
    // The wrapper adds its own line break after the code even if the code already ends with one,
    // which is why an empty line precedes the closing tags here. This text has no byte order mark;
    // the mark appears in the file that is written.
    EXPECT_EQ(tempPreviewPageText("<APPLET CODE=x>\r\n</APPLET>\r\n"),
              "<HTML> <BODY> \r\n<APPLET CODE=x>\r\n</APPLET>\r\n\r\n</BODY></HTML>\r\n");
    EXPECT_EQ(tempPreviewPageText("caf\xC3\xA9"), "<HTML> <BODY> \r\ncaf\xC3\xA9\r\n</BODY></HTML>\r\n");
}

TEST(TempPreviewPage, LivesInTheProgramDirectory) {
    EXPECT_EQ(tempPreviewPagePath("/opt/quillon"), "/opt/quillon/qltemp.htm");
    // A directory that already ends in a slash does not get a second one.
    EXPECT_EQ(tempPreviewPagePath("/opt/my quillon/"), "/opt/my quillon/qltemp.htm");
}

TEST(BrowserRoute, IsDecidedByTheLastTwelveCharactersInLowerCase) {
    // Both known names, "iexplore.exe" and "netscape.exe", are exactly twelve characters long, so
    // whatever stands before them is ignored, even the "my-" in "my-iexplore.exe". A trailing
    // space shifts the window to "etscape.exe ", which matches neither. Texts shorter than twelve
    // characters, the empty one included, fall through to Generic.
    const std::pair<const char*, BrowserRoute> cases[] = {
        {"C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE", BrowserRoute::InternetExplorer},
        {"iexplore.exe", BrowserRoute::InternetExplorer},
        {"/opt/my-iexplore.exe", BrowserRoute::InternetExplorer},
        {"/opt/netscape/Netscape.exe", BrowserRoute::Netscape},
        {"/opt/netscape/netscape.exe ", BrowserRoute::Generic},
        {"/usr/bin/netscape", BrowserRoute::Generic},
        {"/usr/bin/chromium", BrowserRoute::Generic},
        {"x.exe", BrowserRoute::Generic},
        {"", BrowserRoute::Generic},
    };
    for (const auto& [path, route] : cases) EXPECT_EQ(browserRoute(path), route) << path;
}

// A preview run from a program directory whose name has a space in it.
class PreviewInBrowserTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration. The shell takes its services from
    // desktop and its path from directory, and page and player are derived from directory, so
    // those two have to stay above the rest.
    TempDirectory directory{"quillon preview"};
    FakeDesktop desktop;
    Shell shell{desktop.services(), directory.path().string()};
    LinkControl link{desktop.link};
    const std::string page = (directory.path() / "qltemp.htm").string();
    const std::string player = (directory.path() / "quillon-player.js").string();

    // These runs look at the plain page; the player's own runs switch it back on.
    PreviewInBrowserTest() { ProgramSettings(desktop.settings).setPreviewPlayer(false); }

    void useBrowser(const std::string& path) { ProgramSettings(desktop.settings).setBrowser(path); }
    // The log after the page was written.
    std::vector<std::string> afterWriting() const {
        EXPECT_GE(desktop.log.size(), 3u);
        // These three entries open every run that tries to write a file. The pointer is back to
        // normal before anything else is logged, even when the write failed, so an error message
        // comes after them. The log must start with the run being checked: clear it first if
        // anything was logged earlier.
        EXPECT_THAT(std::vector(desktop.log.begin(), desktop.log.begin() + 3),
                    ElementsAre("message: " + std::string(CopyImagesMessage), "pointer: hourglass", "pointer: normal"));
        return {desktop.log.begin() + 3, desktop.log.end()};
    }
};

TEST_F(PreviewInBrowserTest, GenericBrowserGetsThePageWithTheEditedText) {
    // The state holds different code from the text passed in, so the page shows which of the two
    // was used.
    shell.state().generatedCode = "<APPLET CODE=original>\r\n";
    useBrowser("/usr/bin/chromium");

    previewInBrowser(shell, link, "<APPLET CODE=edited>\r\n");

    // A UTF-8 byte order mark first, so that a browser reads the page as UTF-8.
    EXPECT_EQ(readFile(page), "\xEF\xBB\xBF<HTML> <BODY> \r\n<APPLET CODE=edited>\r\n\r\n</BODY></HTML>\r\n");
    EXPECT_THAT(afterWriting(), ElementsAre("launch: /usr/bin/chromium [" + page + "]"));
    EXPECT_THAT(desktop.messages.shown, ElementsAre(CopyImagesMessage));  // a good start shows nothing
}

TEST(LaunchFailedMessage, NamesTheProgramItsPathAndTheReason) {
    // The reason comes in without a full stop and the message adds one.
    EXPECT_EQ(launchFailedMessage(OutsideProgram::Browser, "/usr/bin/my browser", "No such file or directory"),
              "The browser could not be started:\r\n/usr/bin/my browser\r\nNo such file or directory.");
    EXPECT_EQ(launchFailedMessage(OutsideProgram::HtmlEditor, "/usr/bin/kate", "Permission denied"),
              "The HTML editor could not be started:\r\n/usr/bin/kate\r\nPermission denied.");
}

// A browser that cannot be started is reported on every route, at the moment its start failed;
// the route goes on as it would have.
TEST_F(PreviewInBrowserTest, BrowserThatCannotBeStartedIsReported) {
    struct Case {
        const char* browser;
        std::vector<std::string> afterFailure;  // what the route still does after the failed start
    };
    const Case cases[] = {
        {"/usr/bin/chromium", {}},
        {"/opt/netscape/netscape.exe", {"initiate: netscape|WWW_OpenURL", "initiate: netscape|WWW_Activate"}},
    };
    // The failure stays set for both cases. Netscape is not running either, so its route tries a
    // conversation, launches, reports the failure and then makes its two remaining attempts, which
    // find no partner and send no request.
    desktop.launcher.failure = "No such file or directory";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.browser);
        desktop.log.clear();
        useBrowser(c.browser);
        previewInBrowser(shell, link, "code");

        const std::vector<std::string> log = afterWriting();
        // Splits the log at the failure report, so that seen ends with the launch and its message.
        // For Netscape the five entries are initiate, launch, message, initiate, initiate; taking
        // off the two in afterFailure leaves three. For the generic browser nothing is taken off.
        const std::vector<std::string> seen(log.begin(),
                                            log.end() - static_cast<std::ptrdiff_t>(c.afterFailure.size()));
        ASSERT_GE(seen.size(), 2u);
        // rfind with position 0 can match at the very start only, which makes this a prefix test.
        // The logged line goes on with the page's path, which is not compared here.
        EXPECT_EQ(seen[seen.size() - 2].rfind(std::string("launch: ") + c.browser, 0), 0u);
        EXPECT_EQ(seen.back(),
                  "message: " + launchFailedMessage(OutsideProgram::Browser, c.browser, "No such file or directory"));
        EXPECT_THAT(std::vector(log.end() - static_cast<std::ptrdiff_t>(c.afterFailure.size()), log.end()),
                    ::testing::ElementsAreArray(c.afterFailure));
    }
}

TEST_F(PreviewInBrowserTest, EmptyCodeBoxWritesNothing) {
    useBrowser("/usr/bin/chromium");
    previewInBrowser(shell, link, "");
    // The reminder about images comes before the check for empty code, so it is shown even here.
    // The pointer never changes, because the run stops before any writing.
    EXPECT_THAT(desktop.log,
                ElementsAre("message: " + std::string(CopyImagesMessage), "message: " + std::string(NoCodeMessage)));
    EXPECT_FALSE(fs::exists(page));
}

TEST_F(PreviewInBrowserTest, UnsetBrowserIsAskedForOnceAndStored) {
    // Both values count as unset, and both must lead to the same question. The log and the
    // recorded dialogs are cleared for each round, since the checks below expect a single dialog.
    for (const char* stored : {"", "c:\\"}) {
        SCOPED_TRACE(std::string("stored: ") + stored);
        desktop.log.clear();
        desktop.dialogs.seen.clear();
        useBrowser(stored);
        desktop.dialogs.fileChoices = {"/usr/bin/firefox"};

        previewInBrowser(shell, link, "code");

        EXPECT_THAT(afterWriting(), ElementsAre("message: " + std::string(NoBrowserMessage), "open: Select Browser...",
                                                "launch: /usr/bin/firefox [" + page + "]"));
        ASSERT_EQ(desktop.dialogs.seen.size(), 1u);
        EXPECT_EQ(desktop.dialogs.seen[0].filter, ProgramFileFilter);
        EXPECT_EQ(desktop.dialogs.seen[0].filterIndex, 2);
        EXPECT_TRUE(desktop.dialogs.seen[0].cancelError);
        EXPECT_EQ(ProgramSettings(desktop.settings).browser(), "/usr/bin/firefox");
    }
}

TEST_F(PreviewInBrowserTest, NothingStoredReadsAsUnsetToo) {
    desktop.dialogs.fileChoices = {std::nullopt};
    previewInBrowser(shell, link, "code");
    // Cancelling stops without a message and puts the focus back in the code box.
    EXPECT_THAT(afterWriting(), ElementsAre("message: " + std::string(NoBrowserMessage), "open: Select Browser...",
                                            "focus: Preview.Text1"));
    // A cancelled choice stores nothing, so the browser still counts as unset and the next preview
    // asks again.
    EXPECT_EQ(desktop.settings.values.count("Apps/Browser"), 0u);
    EXPECT_TRUE(desktop.launcher.launches.empty());
}

TEST_F(PreviewInBrowserTest, PageThatCannotBeWrittenIsReportedAndNoBrowserStarts) {
    useBrowser("/usr/bin/chromium");
    // A directory under the page's name makes the real write fail, and the system's own text
    // becomes the reason in the message.
    fs::create_directory(page);  // qltemp.htm cannot be replaced

    previewInBrowser(shell, link, "code");

    EXPECT_THAT(afterWriting(), ElementsAre("message: " + pageNotWrittenMessage(page, "Is a directory")));
    EXPECT_THAT(desktop.messages.shown.back(), ::testing::HasSubstr(page));
    EXPECT_TRUE(desktop.launcher.launches.empty());
    // The blocking directory is the sole entry left: a failed write must not leave any other file
    // behind.
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("qltemp.htm"));
}

TEST(TempPreviewPage, WithThePlayerItsScriptLineComesBeforeTheCode) {
    // The script is named without a folder, so the browser looks for it next to the page. The
    // player therefore has to be written to the same directory as qltemp.htm.
    EXPECT_EQ(tempPreviewPageText("<APPLET CODE=x>\r\n</APPLET>\r\n", true),
              "<HTML> <BODY> \r\n<script src=\"quillon-player.js\"></script>\r\n<APPLET CODE=x>\r\n</APPLET>\r\n\r\n"
              "</BODY></HTML>\r\n");
    EXPECT_EQ(previewPlayerPath("/opt/my quillon"), "/opt/my quillon/quillon-player.js");
}

TEST_F(PreviewInBrowserTest, PlayerIsOnUnlessSwitchedOffAndGoesBesideThePage) {
    useBrowser("/usr/bin/chromium");
    // The fixture's constructor has stored the player as off. Removing the entry, rather than
    // storing true, shows that a missing value reads as on.
    desktop.settings.values.erase("Apps/PreviewPlayer");  // as on a first run

    previewInBrowser(shell, link, "<APPLET CODE=Huewhirl.class>\r\n");

    EXPECT_EQ(readFile(page), tempPreviewPageBytes("<APPLET CODE=Huewhirl.class>\r\n", true));
    EXPECT_EQ(readFile(player), std::string(playerScript()));
    EXPECT_THAT(playerScript(), ::testing::HasSubstr("window.QuillonPlayer"));
    EXPECT_THAT(afterWriting(), ElementsAre("launch: /usr/bin/chromium [" + page + "]"));

    // Switched off: the plain page, and an old copy of the player beside it is left as it was.
    ProgramSettings(desktop.settings).setPreviewPlayer(false);
    // The temporary stream is closed at the end of this statement, so "old" is on disk before the
    // next preview runs.
    std::ofstream(player, std::ios::trunc) << "old";
    previewInBrowser(shell, link, "code");
    EXPECT_EQ(readFile(page), "\xEF\xBB\xBF<HTML> <BODY> \r\ncode\r\n</BODY></HTML>\r\n");
    EXPECT_EQ(readFile(player), "old");
}

TEST_F(PreviewInBrowserTest, PlayerThatCannotBeWrittenIsReportedAndNothingElseHappens) {
    useBrowser("/usr/bin/chromium");
    ProgramSettings(desktop.settings).setPreviewPlayer(true);
    // The page itself could be written here. That it is absent afterwards shows that a failed
    // player stops the whole run, instead of leaving a page whose script line points to nothing.
    fs::create_directory(player);  // quillon-player.js cannot be replaced

    previewInBrowser(shell, link, "code");

    EXPECT_THAT(afterWriting(), ElementsAre("message: " + playerNotWrittenMessage(player, "Is a directory")));
    EXPECT_TRUE(desktop.launcher.launches.empty());
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("quillon-player.js"));  // no page without its player
}

// The Netscape route: the conversations and launches for each state of the browser.
TEST_F(PreviewInBrowserTest, NetscapeRouteForEachStateOfTheBrowser) {
    const std::string openUrl = "request: " + page + ",,0xFFFFFFFF timeout 600";
    // The full exchange with a browser that answers: one conversation hands over the page and is
    // ended before a second one, on another topic, begins.
    const std::vector<std::string> talks{
        "initiate: netscape|WWW_OpenURL",  openUrl,    "terminate", "initiate: netscape|WWW_Activate",
        "request: 0xFFFFFFFF timeout 600", "terminate"};
    struct Case {
        const char* name;
        const char* browser;
        bool running;
        bool startsWhenLaunched;
        bool answers;
        std::vector<std::string> log;
    };
    // When the first attempt finds no browser, the page goes along with the launch, and then the
    // whole exchange follows from its start. The page's path is thus passed twice, once as the
    // launch argument and once in the request.
    std::vector<std::string> started{"initiate: netscape|WWW_OpenURL",
                                     "launch: /opt/netscape/netscape.exe [" + page + "]"};
    started.insert(started.end(), talks.begin(), talks.end());
    // A browser that stays silent after its launch is not launched again: both later attempts fail
    // and no request is sent. Its upper-case name still picks the Netscape route, while the launch
    // uses the path as stored. Requests that time out change nothing in the log, because each
    // conversation is still ended and the next one begun.
    const Case cases[] = {
        {"running", "/opt/netscape/netscape.exe", true, false, true, talks},
        {"not running, started with the page", "/opt/netscape/netscape.exe", false, true, true, started},
        {"never answers, started once",
         "/opt/netscape/NETSCAPE.EXE",
         false,
         false,
         true,
         {"initiate: netscape|WWW_OpenURL", "launch: /opt/netscape/NETSCAPE.EXE [" + page + "]",
          "initiate: netscape|WWW_OpenURL", "initiate: netscape|WWW_Activate"}},
        {"requests time out, the route goes on", "/opt/netscape/netscape.exe", true, false, false, talks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.log.clear();
        desktop.launcher.launches.clear();
        desktop.link.runningService = c.running ? "netscape" : "";
        desktop.link.requestsAnswer = c.answers;
        // Runs at the moment of the launch, so the browser can come up between the first attempt
        // and the second. It is set in every round, even when it does nothing, because the handler
        // of the previous case would otherwise still be in place. The case is captured by value
        // since the launcher keeps the handler after this loop has ended.
        desktop.launcher.onLaunch = [&, c] {
            if (c.startsWhenLaunched) desktop.link.runningService = "netscape";
        };
        useBrowser(c.browser);

        previewInBrowser(shell, link, "code");

        EXPECT_EQ(afterWriting(), c.log);
        // The same link serves all the cases. If one left it open, the next would use that
        // conversation without initiating and its log would differ.
        EXPECT_EQ(link.mode(), LinkMode::None);
    }
}

TEST_F(PreviewInBrowserTest, OpenConversationIsUsedWithoutInitiating) {
    useBrowser("/opt/netscape/netscape.exe");
    desktop.link.runningService = "netscape";
    link.topic = "netscape|WWW_OpenURL";
    // Opens the conversation before the preview starts, which needs the service to be running
    // already. The log is cleared afterwards so that it begins with the preview's own entries.
    ASSERT_EQ(link.setMode(LinkMode::Manual), LinkResult::Ok);
    desktop.log.clear();

    previewInBrowser(shell, link, "code");

    // The first request goes out over the open conversation with no initiate before it. That
    // conversation is then ended as usual, and the second topic is initiated in the normal way.
    EXPECT_THAT(afterWriting(),
                ElementsAre("request: " + page + ",,0xFFFFFFFF timeout 600", "terminate",
                            "initiate: netscape|WWW_Activate", "request: 0xFFFFFFFF timeout 600", "terminate"));
}

TEST_F(PreviewInBrowserTest, InternetExplorerGetsThePathWithPercent20) {
    useBrowser("C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE");
    // The browser is not running at first and comes up with its launch, so the log shows a failed
    // attempt, the launch and then the full exchange.
    desktop.launcher.onLaunch = [&] { desktop.link.runningService = "iexplore"; };
    std::string rewritten = page;
    // Turns "quillon preview" into "quillon%20preview". The search can resume at the same position
    // because the inserted text contains no space.
    for (std::size_t at = rewritten.find(' '); at != std::string::npos; at = rewritten.find(' ', at))
        rewritten.replace(at, 1, "%20");
    ASSERT_NE(rewritten, page);  // the directory has a space

    previewInBrowser(shell, link, "code");

    // Both the launch and the request carry the rewritten path. Unlike on the Netscape route,
    // nothing is appended to the path in the request.
    EXPECT_THAT(afterWriting(),
                ElementsAre("initiate: iexplore|WWW_OpenURL",
                            "launch: C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE [" + rewritten + "]",
                            "initiate: iexplore|WWW_OpenURL", "request: " + rewritten + " timeout 600", "terminate",
                            "initiate: iexplore|WWW_Activate", "request: 0xFFFFFFFF timeout 600", "terminate"));
    EXPECT_TRUE(fs::exists(page));  // the page itself is written under its real name
}

class HtmlEditorTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
    // The program directory is a fixed path here, not a temporary one, because starting an editor
    // writes no page.
    Shell shell{desktop.services(), "/opt/quillon"};
};

TEST_F(HtmlEditorTest, StoredEditorStartsWithoutAFile) {
    ProgramSettings(desktop.settings).setHtmlEditor("/usr/bin/bluefish");
    openHtmlEditor(shell);
    // The whole log is compared: unlike a preview, a start of the editor shows no reminder and
    // does not touch the pointer.
    EXPECT_THAT(desktop.log, ElementsAre("launch: /usr/bin/bluefish"));
    ASSERT_EQ(desktop.launcher.launches.size(), 1u);
    EXPECT_THAT(desktop.launcher.launches[0].arguments, IsEmpty());
}

TEST_F(HtmlEditorTest, EditorThatCannotBeStartedIsReported) {
    ProgramSettings(desktop.settings).setHtmlEditor("/home/ann/editor.sh");
    desktop.launcher.failure = "Permission denied";
    openHtmlEditor(shell);
    // The attempt is logged before its failure is reported. The message is spelled out in full
    // here, so its wording is checked without the function that builds it.
    EXPECT_THAT(
        desktop.log,
        ElementsAre("launch: /home/ann/editor.sh",
                    "message: The HTML editor could not be started:\r\n/home/ann/editor.sh\r\nPermission denied."));
}

TEST_F(HtmlEditorTest, UnsetEditorIsAskedForAndStored) {
    // Stores the default value itself, which counts as unset just like a missing entry, so the
    // question is asked and the answer replaces it.
    ProgramSettings(desktop.settings).setHtmlEditor("c:\\");
    desktop.dialogs.fileChoices = {"/usr/bin/bluefish"};
    openHtmlEditor(shell);
    EXPECT_THAT(desktop.log, ElementsAre("message: " + std::string(NoHtmlEditorMessage), "open: Select HTML Editor...",
                                         "launch: /usr/bin/bluefish"));
    EXPECT_EQ(desktop.dialogs.seen.at(0).filterIndex, 2);
    EXPECT_EQ(desktop.dialogs.seen.at(0).filter, ProgramFileFilter);
    EXPECT_EQ(ProgramSettings(desktop.settings).htmlEditor(), "/usr/bin/bluefish");
}

TEST_F(HtmlEditorTest, CancelledChoiceFocusesThePreviewAndStops) {
    desktop.dialogs.fileChoices = {std::nullopt};
    openHtmlEditor(shell);
    EXPECT_THAT(desktop.log, ElementsAre("message: " + std::string(NoHtmlEditorMessage), "open: Select HTML Editor...",
                                         "focus: Preview."));
    // This fixture stores no settings of its own, so an empty store proves that the cancelled
    // choice wrote nothing.
    EXPECT_TRUE(desktop.settings.values.empty());
}

TEST_F(HtmlEditorTest, PickFileToOpenSetsTheChosenFileOnlyOnAChoice) {
    shell.state().chosenFileName = "/earlier";
    // The answers are used in order: first a cancel, then a choice. After a cancel chosenFileName
    // still holds the earlier path, so a caller has to go by the returned bool and not by whether
    // a name is there.
    desktop.dialogs.fileChoices = {std::nullopt, "/usr/bin/kate"};
    EXPECT_FALSE(pickFileToOpen(shell));
    EXPECT_EQ(shell.state().chosenFileName, "/earlier");
    EXPECT_TRUE(pickFileToOpen(shell));
    EXPECT_EQ(shell.state().chosenFileName, "/usr/bin/kate");
}

TEST(ProgramSettingsTest, EmptyAndTheDefaultCountAsUnset) {
    // The default is compared exactly, case included: "c:\" is unset, but "C:\" counts as a real
    // choice.
    EXPECT_FALSE(ProgramSettings::isSet(""));
    EXPECT_FALSE(ProgramSettings::isSet("c:\\"));
    EXPECT_TRUE(ProgramSettings::isSet("C:\\"));
    EXPECT_TRUE(ProgramSettings::isSet("/usr/bin/firefox"));

    FakeDesktop desktop;
    ProgramSettings settings(desktop.settings);
    // With nothing stored the getter returns the default rather than an empty text, so callers
    // need isSet to tell whether a program was chosen.
    EXPECT_EQ(settings.browser(), "c:\\");
    settings.setHtmlEditor("/usr/bin/kate");
    // The setter writes straight through to the desktop's settings. That is why the tests above
    // can use short-lived ProgramSettings objects and still have the values found later.
    EXPECT_EQ(desktop.settings.values.at("Apps/HTMLEditor"), "/usr/bin/kate");
}

}  // namespace
}  // namespace quillon

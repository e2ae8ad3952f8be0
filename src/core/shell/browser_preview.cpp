/*
 * Shows generated code in an outside browser, and starts the browser or the HTML editor for other
 * requests. previewInBrowser writes the page, and the player if wanted, into the program
 * directory, then finds the browser, and only then chooses by its file name between a plain start
 * and a conversation over the link. Program paths come from ProgramSettings, and the author is
 * asked when none is set. Failures to write or start end in a message, not in a value for the
 * caller. LinkControl holds the state of the conversation, which must be open before a request.
 */
#include "core/shell/browser_preview.h"

#include <filesystem>
#include <optional>

#include "core/codegen/applet_tag.h"
#include "core/codegen/browse.h"
#include "core/shell/player.h"
#include "core/files/safe_file.h"
#include "core/shell/program_settings.h"
#include "core/text/text.h"

namespace quillon {

namespace {

// What asking for an outside program shows, and where its answer is stored.
struct ProgramQuestion {
    std::string_view message;
    std::string_view title;
    // The setter that keeps the answer, so that one function can ask for either the browser or the
    // HTML editor.
    void (ProgramSettings::*store)(std::string_view);
};

// The stored path of an outside program. When it is not set: the not-set message, then the shared
// dialog set up for choosing a program; a choice is stored at once. None when the author cancelled.
std::optional<std::string> programToStart(Shell& shell, std::string stored, const ProgramQuestion& question) {
    // A stored path is returned without checking the disk; a program that has since gone shows up
    // as a launch failure in startProgram.
    if (ProgramSettings::isSet(stored)) return stored;
    shell.services().messages.show(question.message);
    DialogObject& dialog = shell.commonDialog();
    prepareProgramDialog(dialog, question.title);
    dialog.cancelError = true;
    if (!shell.services().dialogs.showOpen(dialog)) return std::nullopt;
    // The choice is stored before it is ever started, so a program that fails to launch is still
    // remembered.
    ProgramSettings settings(shell.services().settings);
    (settings.*question.store)(dialog.fileName);
    return dialog.fileName;
}

// Starts an outside program; one that cannot be started is reported with its path and the reason.
void startProgram(Services& desktop, OutsideProgram which, const std::string& path,
                  const std::vector<std::string>& arguments) {
    if (auto started = desktop.launcher.launch(path, arguments); !started)
        desktop.messages.show(launchFailedMessage(which, path, started.message()));
}

// Only spaces change: "/my pages/a.htm" becomes "/my%20pages/a.htm". Other characters, a "%"
// included, pass through as they are.
std::string spacesAsPercent20(std::string_view path) {
    std::string rewritten;
    for (char c : path) {
        if (c == ' ') rewritten += "%20";
        else rewritten += c;
    }
    return rewritten;
}

// The no-answer flag of one preview run: empty at the start, "no" after an initiate that no
// application answered, "yes" once the browser was started from the link route.
enum class NoAnswerFlag { Empty, No, Yes };

struct LinkRoute {
    std::string_view service;
    std::string item;      // what the open-URL conversation is asked for
    std::string pagePath;  // the page as the browser's argument
};

// Hands the page to a running browser over the link, starting the browser when none answers,
// then brings the browser window to the front.
void runLinkRoute(Services& desktop, LinkControl& link, const std::string& browser, const LinkRoute& route) {
    NoAnswerFlag flag = NoAnswerFlag::Empty;
    // Only a missing answer is noted. Other results are dropped, so a failed request does not stop
    // the steps after it.
    auto step = [&flag](LinkResult result) {
        if (result == LinkResult::NoAnswer) flag = NoAnswerFlag::No;
    };
    const std::string service(route.service);

    const bool conversationOpen = link.mode() != LinkMode::None;
    // The topic must be complete before setMode, which splits it at the bar:
    // "netscape|WWW_OpenURL" opens a conversation with service "netscape" on the topic
    // "WWW_OpenURL".
    link.topic = service + "|WWW_OpenURL";
    link.item = route.item;
    if (!conversationOpen) {
        step(link.setMode(LinkMode::Manual));
        // The browser is started only when no application answered, not on other failures. It
        // already receives the page as its argument, and the conversation is then tried once more.
        // If that fails too, the mode is still None and the request below returns Failed.
        if (flag == NoAnswerFlag::No) {
            startProgram(desktop, OutsideProgram::Browser, browser, {route.pagePath});
            step(link.setMode(LinkMode::Manual));
            flag = NoAnswerFlag::Yes;
        }
    }
    link.timeout = 600;
    step(link.request());
    // Closing is needed before the next topic: setMode does nothing when the mode is unchanged, so
    // the second conversation would otherwise never be opened.
    step(link.setMode(LinkMode::None));

    link.topic = service + "|WWW_Activate";
    link.item = "0xFFFFFFFF";
    step(link.setMode(LinkMode::Manual));
    step(link.request());
    step(link.setMode(LinkMode::None));
}

}  // namespace

void prepareProgramDialog(DialogObject& dialog, std::string_view title) {
    dialog.filter = ProgramFileFilter;
    dialog.filterIndex = ProgramFilterIndex;
    dialog.title = title;
}

// The player's script line stands before the code, so the browser meets the script first. The code
// is inserted unchanged, between the opening and closing tags.
std::string tempPreviewPageText(std::string_view code, bool withPlayer) {
    std::string page = "<HTML> <BODY> ";
    page += CRLF;
    if (withPlayer) {
        page += PlayerScriptLine;
        page += CRLF;
    }
    page += code;
    page += CRLF;
    page += "</BODY></HTML>";
    page += CRLF;
    return page;
}

// The byte order mark must be the very first bytes of the file; it tells the browser that the page
// is UTF-8.
std::string tempPreviewPageBytes(std::string_view code, bool withPlayer) {
    return std::string(Utf8ByteOrderMark) + tempPreviewPageText(code, withPlayer);
}

namespace {

std::string inProgramDirectory(std::string_view programDirectory, std::string_view name) {
    constexpr char separator = std::filesystem::path::preferred_separator;
    std::string path(programDirectory);
    // Adds a separator only where none is present, so "/opt/quillon" and "/opt/quillon/" lead to
    // the same path. The test for empty comes first because back() needs a character.
    if (path.empty() || path.back() != separator) path += separator;
    path += name;
    return path;
}

}  // namespace

std::string tempPreviewPagePath(std::string_view programDirectory) {
    return inProgramDirectory(programDirectory, TempPreviewPageName);
}

std::string previewPlayerPath(std::string_view programDirectory) {
    return inProgramDirectory(programDirectory, PlayerScriptName);
}

// Puts the headline, path and reason on lines of their own and adds the full stop, so the reason
// is passed without one: "Permission denied" ends as "Permission denied.".
std::string fileFailureMessage(std::string_view headline, std::string_view path, std::string_view reason) {
    std::string message(headline);
    message += CRLF;
    message += path;
    message += CRLF;
    message += reason;
    message += ".";
    return message;
}

namespace {

std::string browserNotStarted(std::string message) {
    message += CRLF;
    message += "The browser was not started.";
    return message;
}

}  // namespace

std::string playerNotWrittenMessage(std::string_view playerPath, std::string_view reason) {
    return browserNotStarted(
        fileFailureMessage("The Quillon player could not be written beside the preview page:", playerPath, reason));
}

std::string pageNotWrittenMessage(std::string_view pagePath, std::string_view reason) {
    return browserNotStarted(fileFailureMessage("The preview page could not be written:", pagePath, reason));
}

std::string launchFailedMessage(OutsideProgram program, std::string_view path, std::string_view reason) {
    return fileFailureMessage(program == OutsideProgram::Browser ? "The browser could not be started:"
                                                                 : "The HTML editor could not be started:",
                              path, reason);
}

// Ends a conversation still open when the control goes away. One closed through setMode has
// already reset mode_, so it is not terminated twice.
LinkControl::~LinkControl() {
    if (mode_ != LinkMode::None) link_.terminate();
}

LinkResult LinkControl::setMode(LinkMode mode) {
    // Asking for the current mode succeeds without touching the link, even if the topic has
    // changed since.
    if (mode == mode_) return LinkResult::Ok;
    if (mode == LinkMode::None) {
        link_.terminate();
        mode_ = LinkMode::None;
        return LinkResult::Ok;
    }
    // Without a bar, find returns npos: the whole topic becomes the service and the name stays
    // empty.
    const std::size_t bar = topic.find('|');
    const std::string_view whole(topic);
    const std::string_view service = whole.substr(0, bar);
    const std::string_view name = bar == std::string::npos ? std::string_view() : whole.substr(bar + 1);
    const LinkResult result = link_.initiate(service, name);
    // The mode moves only on success, so after an unanswered initiate the same call can be
    // repeated, as runLinkRoute does.
    if (result == LinkResult::Ok) mode_ = mode;
    return result;
}

LinkResult LinkControl::request() {
    if (mode_ == LinkMode::None) return LinkResult::Failed;
    return link_.request(item, timeout);
}

BrowserRoute browserRoute(std::string_view browserPath) {
    // Both known names are 12 characters long, so the end of the path is enough:
    // "/apps/NETSCAPE.EXE" gives "netscape.exe" once lowered. A shorter path is compared whole,
    // which also keeps the subtraction from wrapping round.
    const std::string_view last = browserPath.size() > 12 ? browserPath.substr(browserPath.size() - 12) : browserPath;
    const std::string lower = lowerCase(last);
    if (lower == "iexplore.exe") return BrowserRoute::InternetExplorer;
    if (lower == "netscape.exe") return BrowserRoute::Netscape;
    return BrowserRoute::Generic;
}

void previewInBrowser(Shell& shell, LinkControl& link, std::string_view code) {
    Services& desktop = shell.services();
    desktop.messages.show(CopyImagesMessage);
    // With no code the function stops before writing, so the page of an earlier preview stays on
    // disk.
    if (code.empty()) {
        desktop.messages.show(NoCodeMessage);
        return;
    }

    // A page that cannot be written would leave the browser showing an earlier preview as if it
    // were this one, so the author is told and the browser stays closed.
    // With the player, the script goes beside the page first, so that the page never loads
    // without it.
    const std::string pagePath = tempPreviewPagePath(shell.programDirectory());
    // Read once, so that writing the script and referring to it in the page follow the same
    // answer.
    const bool withPlayer = ProgramSettings(desktop.settings).previewPlayer();
    std::optional<std::string> failure;
    {
        // The inner block ends the hourglass before any message or dialog waits for the author.
        HourglassScope hourglass(desktop.pointer);
        if (withPlayer) {
            const std::string playerPath = previewPlayerPath(shell.programDirectory());
            if (const auto saved = saveFile(playerPath, playerScript()); !saved)
                failure = playerNotWrittenMessage(playerPath, saved.error().reason);
        }
        // A player that could not be written also stops the page, so at most one failure is
        // reported.
        if (!failure) {
            // Saved with the default options, so a read-only page from before is refused with a
            // reason, not replaced.
            if (const auto saved = saveFile(pagePath, tempPreviewPageBytes(code, withPlayer)); !saved)
                failure = pageNotWrittenMessage(pagePath, saved.error().reason);
        }
    }
    if (failure) {
        desktop.messages.show(*failure);
        return;
    }

    const auto chosen = programToStart(shell, ProgramSettings(desktop.settings).browser(),
                                       {NoBrowserMessage, "Select Browser...", &ProgramSettings::setBrowser});
    // The files are already written by now; cancelling only means that no browser opens.
    if (!chosen) {
        desktop.windows.focus(WindowId::Preview, "Text1");
        return;
    }
    const std::string& browser = *chosen;
    switch (browserRoute(browser)) {
    case BrowserRoute::Generic: startProgram(desktop, OutsideProgram::Browser, browser, {pagePath}); return;
    case BrowserRoute::Netscape:
        // Only the item carries the suffix; a browser that has to be started gets the plain path
        // as its argument.
        runLinkRoute(desktop, link, browser, {"netscape", pagePath + ",,0xFFFFFFFF", pagePath});
        return;
    case BrowserRoute::InternetExplorer: {
        // Here the rewritten path serves both as the item and as the start argument, whereas the
        // other two routes keep the spaces.
        const std::string rewritten = spacesAsPercent20(pagePath);
        runLinkRoute(desktop, link, browser, {"iexplore", rewritten, rewritten});
        return;
    }
    }
}

void openInBrowser(Shell& shell, const std::string& address) {
    Services& desktop = shell.services();
    const auto browser = programToStart(shell, ProgramSettings(desktop.settings).browser(),
                                        {NoBrowserMessage, "Select Browser...", &ProgramSettings::setBrowser});
    // Cancelling the choice ends the call quietly; the address is handed over as it came.
    if (browser) startProgram(desktop, OutsideProgram::Browser, *browser, {address});
}

void openHtmlEditor(Shell& shell) {
    Services& desktop = shell.services();
    const auto editor = programToStart(shell, ProgramSettings(desktop.settings).htmlEditor(),
                                       {NoHtmlEditorMessage, "Select HTML Editor...", &ProgramSettings::setHtmlEditor});
    if (!editor) {
        desktop.windows.focus(WindowId::Preview, "");
        return;
    }
    // The editor is started without arguments, so it is not told of any file.
    startProgram(desktop, OutsideProgram::HtmlEditor, *editor, {});
}

// Shows the shared dialog as the caller left it, since no filter or title is set here. On cancel
// the file name chosen earlier stays in the state.
bool pickFileToOpen(Shell& shell) {
    DialogObject& dialog = shell.commonDialog();
    if (!shell.services().dialogs.showOpen(dialog)) return false;
    shell.state().chosenFileName = dialog.fileName;
    return true;
}

}  // namespace quillon

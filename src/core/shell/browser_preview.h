// Showing the code in the author's web browser, starting the author's HTML editor, and the shared
// open-file picker.
#pragma once

#include <string>
#include <string_view>

#include "core/shell/shell.h"

namespace quillon {

// The filter of the dialog that picks an outside program; entry 2 (EXE files) is preselected.
inline constexpr std::string_view ProgramFileFilter =
    "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";
inline constexpr int ProgramFilterIndex = 2;

// Sets the dialog up for choosing an outside program: the program filter, its EXE entry and the
// title.
void prepareProgramDialog(DialogObject& dialog, std::string_view title);

inline constexpr std::string_view CopyImagesMessage =
    "You must copy all images that your applet uses into the Quillon directory in order to preview your "
    "applet.\r\nDo this NOW and then click the OK button.";
inline constexpr std::string_view NoCodeMessage = "There is no code in the preview window.  Cannot preview applet.";
inline constexpr std::string_view NoBrowserMessage =
    "Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish to use.";
inline constexpr std::string_view NoHtmlEditorMessage =
    "HTML Editor statement not found in Windows Registry.\r\nSelect the file/path of the HTML Editor you wish "
    "to use.";

inline constexpr std::string_view TempPreviewPageName = "qltemp.htm";

// The page a preview shows: the code box's text between an opening and a closing line. With the
// player, its script line stands on a line of its own before the code, so that it runs before the
// script of a whole page.
std::string tempPreviewPageText(std::string_view code, bool withPlayer = false);

// The player's path beside the preview page.
std::string previewPlayerPath(std::string_view programDirectory);

// The bytes of the preview page: the UTF-8 byte order mark, then the page text. A page without
// it would be read in the browser's default code page, and "Café" would show as "CafÃ©".
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
std::string tempPreviewPageBytes(std::string_view code, bool withPlayer = false);

// The preview page's path: the program directory, the platform's separator and "qltemp.htm".
std::string tempPreviewPagePath(std::string_view programDirectory);

// A message about a file or program that failed: the headline, the path and the reason, each on a
// line of its own.
std::string fileFailureMessage(std::string_view headline, std::string_view path, std::string_view reason);

// The message shown when the player cannot be written beside the preview page.
std::string playerNotWrittenMessage(std::string_view playerPath, std::string_view reason);

// The message shown when the preview page cannot be written.
std::string pageNotWrittenMessage(std::string_view pagePath, std::string_view reason);

enum class OutsideProgram { Browser, HtmlEditor };

// The message shown when the browser or the HTML editor could not be started: what, the path
// and the reason.
std::string launchFailedMessage(OutsideProgram program, std::string_view path, std::string_view reason);

enum class LinkMode { None = 0, Manual = 2 };

// The preview window's hidden link control: a conversation with a running browser, addressed by
// its topic ("service|topic"), asked for its item.
class LinkControl {
public:
    explicit LinkControl(BrowserLink& link) : link_(link) {}
    ~LinkControl();
    LinkControl(const LinkControl&) = delete;
    LinkControl& operator=(const LinkControl&) = delete;

    std::string topic;
    std::string item;
    int timeout = 50;  // tenths of a second

    LinkMode mode() const { return mode_; }
    // Manual opens a conversation on the topic (NoAnswer when no application answered); None
    // ends an open one.
    LinkResult setMode(LinkMode mode);
    // Asks the open conversation for the item, waiting at most the timeout.
    LinkResult request();

private:
    BrowserLink& link_;
    LinkMode mode_ = LinkMode::None;
};

enum class BrowserRoute { Generic, Netscape, InternetExplorer };

// Decided by the last 12 characters of the browser path, in lower case.
BrowserRoute browserRoute(std::string_view browserPath);

// Shows the code box's text (as the author edited it) in the browser: writes the preview page,
// asks for the browser once if none is set, then starts the browser on the page or hands the page
// to a running one over the link.
void previewInBrowser(Shell& shell, LinkControl& link, std::string_view code);

// Opens an address (a link the author followed) in the author's browser, asking for the browser
// once if none is set.
void openInBrowser(Shell& shell, const std::string& address);

// Starts the author's HTML editor, asking for it once if none is set.
void openHtmlEditor(Shell& shell);

// Shows the shared open-file dialog as the caller set it up; on a choice ChosenFileName becomes the
// chosen path. Returns whether the author chose.
bool pickFileToOpen(Shell& shell);

}  // namespace quillon

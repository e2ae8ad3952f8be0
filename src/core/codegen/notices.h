// The notices shown after code is generated, and the fixed product texts written into code.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Fixed texts that generated applets carry; each lives here and nowhere else.
inline constexpr std::string_view DocumentationAddress = "https://www.quillon.example/docs/applets.html";
inline constexpr std::string_view HomePageAddress = "https://www.quillon.example/";
inline constexpr std::string_view TypewriterCopyright = "Keystrike typewriter applet, Copyright (c) 2026 Quillon";
inline constexpr std::string_view ClockCopyright = "Timepiece clock applet, Copyright (c) 2026 Quillon";
inline constexpr std::string_view AnimationCopyright = "Reelmotion animation applet, Copyright (c) 2026 Quillon";

// "Documentation found at: " followed by the documentation address.
std::string documentationText();

inline constexpr std::string_view WarningA =
    "- Internet Explorer 3.02 will not display this applet when loading it from your local hard drive.  "
    "Download the bug fix from Microsoft's site to correct this problem.  Otherwise, use Netscape or "
    "upload it to your Web server to preview it.  See Troubleshooting in the help file for downloading "
    "the IE bug fix.";

inline constexpr std::string_view WarningB =
    "- Internet Explorer 3.02 will not display this applet when loading it from your local hard drive.  "
    "You must use Netscape or upload it to your Web server to preview it.  See Troubleshooting in the "
    "help file for more.";

// The three lines shown for the generators that write whole HTML documents.
std::string wholeDocumentNotice();

// Who the notice speaks to: the page is "your HTML document" or "your Web page".
enum class NoticeAudience { HtmlDocument, WebPage };

// What a class-file notice says; each generator's module holds its own.
struct NoticeShape {
    std::string_view classFiles;  // "Huewhirl.class", "Keystrike.class and Knobset.class"
    bool severalFiles;
    NoticeAudience audience;
    std::string_view trailer;        // written straight after the first paragraph
    std::string_view paragraphs[2];  // further paragraphs, empty ones left out
};

// The complete message-box text shown after a generator built its code: the first paragraph
// naming the class files, then the further paragraphs, separated by an empty line.
std::string classFileNotice(const NoticeShape& shape);

}  // namespace quillon

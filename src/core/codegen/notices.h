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

// Which generator a class-file notice is for.
enum class NoticeFor {
    Swirly,
    Typewriter,
    Clock,
    DynamicButton,
    Animation,  // also the animation wizard
    BillboardWizard,
    ImageFade,
    ImageCube,
    LakeReflection,
    ImageRipple,
};

// The complete message-box text shown after the named generator built its code: the first
// paragraph naming the class files, then the further paragraphs, separated by an empty line.
std::string classFileNotice(NoticeFor generator);

}  // namespace quillon

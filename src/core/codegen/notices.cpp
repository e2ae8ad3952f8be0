#include "core/codegen/notices.h"

#include "core/codegen/applet_tag.h"

namespace quillon {

std::string documentationText() { return "Documentation found at: " + std::string(DocumentationAddress); }

std::string wholeDocumentNotice() {
    std::string text = "The following code is a complete HTML document.";
    text += CRLF;
    text += "Do not paste this code into an existing HTML document.";
    text += CRLF;
    text += "Use it as an entirely new HTML document.";
    return text;
}

namespace {

enum class Audience { HtmlDocument, WebPage };

struct NoticeShape {
    std::string_view classFiles;
    bool severalFiles;
    Audience audience;
    std::string_view trailer;        // written straight after the first paragraph
    std::string_view paragraphs[2];  // further paragraphs, empty ones left out
};

constexpr std::string_view AllInOneDirectoryButton =
    "All images, sound files, the HTML file with the dynamic button applet HTML code and the "
    "Hoverknob.class file MUST reside in the same directory!";
constexpr std::string_view AllInOneDirectoryAnimation =
    "All images, sound files, the HTML file with the animation applet HTML code and the "
    "Reelmotion.class file MUST reside in the same directory!";
constexpr std::string_view AllInOneDirectoryBillboard =
    "All images, the HTML file with the animation applet HTML code and the Reelmotion.class file "
    "MUST reside in the same directory!";

NoticeShape shapeFor(NoticeFor generator) {
    switch (generator) {
    case NoticeFor::Swirly: return {"Huewhirl.class", false, Audience::HtmlDocument, "\"", {}};
    case NoticeFor::Typewriter: return {"Keystrike.class and Knobset.class", true, Audience::HtmlDocument, "\"", {}};
    case NoticeFor::Clock:
        return {"Knobset.class, Timepiece.class, and Popwindow.class", true, Audience::HtmlDocument, "", {}};
    case NoticeFor::DynamicButton:
        return {"Hoverknob.class", false, Audience::HtmlDocument, "", {AllInOneDirectoryButton, WarningA}};
    case NoticeFor::Animation:
        return {"Reelmotion.class", false, Audience::WebPage, "", {AllInOneDirectoryAnimation, WarningA}};
    case NoticeFor::BillboardWizard:
        return {"Reelmotion.class", false, Audience::WebPage, "", {AllInOneDirectoryBillboard, WarningA}};
    case NoticeFor::ImageFade: return {"Crossdim.class", false, Audience::HtmlDocument, "", {WarningB}};
    case NoticeFor::ImageCube:
        return {"Boxspin.class and Boxspinb.class",
                true,
                Audience::HtmlDocument,
                "",
                {"Also, your image MUST be 256 x 256 pixels in size.", WarningB}};
    case NoticeFor::LakeReflection: return {"Mirrorpond.class", false, Audience::HtmlDocument, "", {WarningB}};
    case NoticeFor::ImageRipple: return {"wavelet.class", false, Audience::HtmlDocument, "", {WarningA}};
    }
    return {};
}

}  // namespace

std::string classFileNotice(NoticeFor generator) {
    const NoticeShape shape = shapeFor(generator);
    std::string text = "You will need to include the ";
    text += shape.classFiles;
    text += shape.severalFiles ? " files with " : " file with ";
    text += shape.audience == Audience::WebPage ? "your Web page" : "your HTML document";
    text += " in order for this applet to run.";
    text += shape.trailer;
    for (std::string_view paragraph : shape.paragraphs) {
        if (paragraph.empty()) continue;
        text += CRLF;
        text += CRLF;
        text += paragraph;
    }
    return text;
}

}  // namespace quillon

/*
 * Assembles the message texts that accompany generated code, joining fixed wording with what the
 * caller's shape supplies and breaking lines with CRLF.
 */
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

std::string classFileNotice(const NoticeShape& shape) {
    std::string text = "You will need to include the ";
    text += shape.classFiles;
    text += shape.severalFiles ? " files with " : " file with ";
    text += shape.audience == NoticeAudience::WebPage ? "your Web page" : "your HTML document";
    text += " in order for this applet to run.";
    // Nothing is put between the sentence and the trailer, so a trailer must bring its own leading
    // space or line break.
    text += shape.trailer;
    for (std::string_view paragraph : shape.paragraphs) {
        // Skipping an unused slot keeps its blank line out of the message.
        if (paragraph.empty()) continue;
        text += CRLF;
        text += CRLF;
        text += paragraph;
    }
    return text;
}

}  // namespace quillon

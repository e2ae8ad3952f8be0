#include "core/applets/typewriter.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"
#include "core/codegen/number_check.h"

namespace quillon {

namespace {

// FONTSTYLE when at least one style box is checked.
std::string fontStyle(bool bold, bool italic) {
    if (bold && italic) return "bold, italic";
    return bold ? "bold" : "italic";
}

}  // namespace

BuildResult buildTypewriterCode(const TypewriterSettings& s) {
    if (s.width.empty() || s.height.empty()) return BuildResult::failure(std::string(SizesRequiredMessage), "Text13");
    if (s.text.empty()) return BuildResult::failure(std::string(TextRequiredMessage));

    std::string code = appletOpenLine("Keystrike.class", " HEIGHT=" + s.height + " WIDTH=" + s.width);
    code += paramLine("COPYRIGHT", TypewriterCopyright);
    code += paramLine("DOCUMENTATION", documentationText());
    code += paramLine("TEXT", s.text);
    if (!s.fontName.empty()) code += paramLine("FONTNAME", s.fontName);
    if (!s.fontSize.empty()) code += paramLine("FONTSIZE", s.fontSize);
    if (s.bold || s.italic) code += paramLine("FONTSTYLE", fontStyle(s.bold, s.italic));
    code += paramLine("URL", HomePageAddress);
    if (!s.speed.empty()) code += paramLine("SPEED", s.speed);
    if (!s.loops.empty()) code += paramLine("CYCLE", loopValue(s.loops));
    if (!s.backgroundColor.empty()) code += paramLine("BGCOLOR", colorValue(s.backgroundColor));
    if (!s.textColor.empty()) code += paramLine("TEXTCOLOR", colorValue(s.textColor));
    if (!s.backgroundImage.empty()) code += paramLine("BACKGROUND", s.backgroundImage);
    code += AppletCloseLine;
    return BuildResult::success(std::move(code));
}

std::string typewriterNotice() { return classFileNotice(NoticeFor::Typewriter); }

std::optional<std::string_view> typewriterTypingRefusal(const TypewriterSettings& s) {
    return typingRefusal(WindowId::Typer,
                         {{"Text13", s.width}, {"Text12", s.height}, {"Text18", s.speed}, {"Text19", s.fontSize}});
}

}  // namespace quillon

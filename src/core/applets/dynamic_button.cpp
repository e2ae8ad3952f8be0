#include "core/applets/dynamic_button.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"
#include "core/shell/shell.h"

namespace quillon {

namespace {

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string value;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) value += '|';
        value += part;
        first = false;
    }
    return value;
}

// A link around the normal image for browsers that show the element's content instead of the
// applet. The address is the field as typed (no home page default); without a target the link
// keeps one space before ">", with one two spaces stand before TARGET.
std::string fallbackLine(const ButtonSettings& s) {
    std::string line = "<A HREF=\"" + s.clickUrl + "\" ";
    if (!s.clickTarget.empty()) line += " TARGET=\"" + s.clickTarget + "\"";
    line += "><IMG SRC=\"" + s.normalImage + "\"";
    line += " border=0></A>";
    line += CRLF;
    return line;
}

}  // namespace

std::string joinedButtonText(const ButtonSettings& s) { return joined({s.normalText, s.overText, s.clickText}); }
std::string joinedButtonImage(const ButtonSettings& s) { return joined({s.normalImage, s.overImage, s.clickImage}); }
std::string joinedButtonSound(const ButtonSettings& s) { return joined({s.overSound, s.clickSound}); }

BuildResult buildButtonCode(const ButtonSettings& s) {
    const ButtonPropsResults& props = s.appletProps;
    if (props.PropsHeightAttr.empty() || props.PropsWidthAttr.empty())
        return BuildResult::failure(std::string(ButtonPropsRequiredMessage));
    if (s.normalImage.empty() && s.normalText.empty()) return BuildResult::failure(std::string(ButtonFaceRequiredMessage));

    std::string code = appletOpenLine("Hoverknob.class", props.PropsHeightAttr + props.PropsWidthAttr);
    code += paramLine("TEXT", joinedButtonText(s));
    code += paramLine("URL", s.clickUrl.empty() ? HomePageAddress : std::string_view(s.clickUrl));
    if (!s.clickTarget.empty()) code += paramLine("TARGET", s.clickTarget);
    if (!s.normalImage.empty() || !s.overImage.empty() || !s.clickImage.empty())
        code += paramLine("IMAGE", joinedButtonImage(s));
    if (!s.overSound.empty() || !s.clickSound.empty()) code += paramLine("SOUND", joinedButtonSound(s));
    code += props.PropsParamLines;
    code += fallbackLine(s);
    code += AppletCloseLine;
    return BuildResult::success(std::move(code));
}

void buttonEditorLoaded(ProgramState& state) {
    state.PropsHeightAttr.clear();
    state.PropsWidthAttr.clear();
}

std::string buttonNotice() { return classFileNotice(NoticeFor::DynamicButton); }

}  // namespace quillon

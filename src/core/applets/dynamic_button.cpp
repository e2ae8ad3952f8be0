#include "core/applets/dynamic_button.h"

#include <array>

#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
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
std::string fallbackLink(const ButtonSettings& s) {
    std::string link = "<A HREF=\"" + s.clickUrl + "\" ";
    if (!s.clickTarget.empty()) link += quotedAttribute("TARGET", s.clickTarget);
    link += "><IMG SRC=\"" + s.normalImage + "\" border=0></A>";
    return link;
}

}  // namespace

std::string joinedButtonText(const ButtonSettings& s) { return joined({s.normalText, s.overText, s.clickText}); }
std::string joinedButtonImage(const ButtonSettings& s) { return joined({s.normalImage, s.overImage, s.clickImage}); }
std::string joinedButtonSound(const ButtonSettings& s) { return joined({s.overSound, s.clickSound}); }

BuildResult buildButtonCode(const ButtonSettings& s) {
    const ButtonPropsResults& props = s.appletProps;
    if (props.PropsHeightAttr.empty() || props.PropsWidthAttr.empty())
        return BuildResult::failure(std::string(ButtonPropsRequiredMessage));
    if (s.normalImage.empty() && s.normalText.empty())
        return BuildResult::failure(std::string(ButtonFaceRequiredMessage));

    const std::string text = joinedButtonText(s);
    const bool images = !s.normalImage.empty() || !s.overImage.empty() || !s.clickImage.empty();
    const std::string image = images ? joinedButtonImage(s) : std::string();
    const bool sounds = !s.overSound.empty() || !s.clickSound.empty();
    const std::string sound = sounds ? joinedButtonSound(s) : std::string();
    const std::string fallback = fallbackLink(s);
    return BuildResult::success(CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Hoverknob.class", {props.PropsHeightAttr, props.PropsWidthAttr});
        code.param("TEXT", text);
        code.param("URL", s.clickUrl.empty() ? HomePageAddress : std::string_view(s.clickUrl));
        code.optionalParam("TARGET", s.clickTarget);
        if (images) code.param("IMAGE", image);
        if (sounds) code.param("SOUND", sound);
        code.raw(props.PropsParamLines);
        code.line(fallback);
        code.closeApplet();
    }));
}

void buttonEditorLoaded(ProgramState& state) {
    state.PropsHeightAttr.clear();
    state.PropsWidthAttr.clear();
}

std::string buttonNotice() { return classFileNotice(NoticeFor::DynamicButton); }

namespace {

using B = ButtonSettings;

// appletProps: null leaves the dialog unconfirmed; an object is its fields at the last OK.
std::optional<std::string> readAppletProps(B& settings, SettingsValue&& value) {
    if (value.type == SettingsValue::Type::Null) {
        settings.appletProps = {};
        return std::nullopt;
    }
    if (value.type != SettingsValue::Type::Object) return std::string("must be null or an object");
    ButtonPropsSettings dialog;
    if (auto problem = readSettings(buttonPropsFields(), std::move(value), dialog))
        return "(applet properties): " + *problem;
    settings.appletProps = buttonPropsResults(dialog);
    return std::nullopt;
}

const std::array<Field<B>, 11> ButtonFields{
    textField("normalImage", "Text2", &B::normalImage),
    textField("normalText", "Text5", &B::normalText),
    textField("overImage", "Text6", &B::overImage),
    textField("overText", "Text22", &B::overText),
    textField("overSound", "Text28", &B::overSound),
    textField("clickImage", "Text23", &B::clickImage),
    textField("clickText", "Text24", &B::clickText),
    textField("clickUrl", "Text27", &B::clickUrl),
    textField("clickTarget", "Combo1", &B::clickTarget),
    textField("clickSound", "Text29", &B::clickSound),
    customField("appletProps", {},
                CustomField<B>{readAppletProps,
                               "null (the applet properties never confirmed) or an object with the applet "
                               "properties' fields (width, height, fontName, fontSize, textColor, horizontalAlign, "
                               "verticalAlign, backgroundColor, highlight)"}),
};

Generated generateButton(const B& settings) { return {buildButtonCode(settings), buttonNotice(), {}}; }

}  // namespace

const EditorOf<ButtonSettings>& buttonEditor() {
    static const EditorOf<ButtonSettings> editor({
        .kind = KindDynamicButton,
        .window = WindowId::DynaBut,
        .cliName = "button",
        .description = "Dynamic button applet",
        .fields = ButtonFields,
        .generate = generateButton,
    });
    return editor;
}

}  // namespace quillon

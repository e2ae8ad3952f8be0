/*
 * Turns the settings of a dynamic button into an applet element with a linked image as fallback
 * content, and describes the editor that collects those settings. The field table fills a
 * ButtonSettings; generateButton hands it to buildButtonCode and pairs the outcome with the
 * notice. The properties dialog takes part through appletProps: readAppletProps converts the
 * dialog's fields into finished results, and the builder copies their size attributes and
 * parameter lines instead of formatting them itself. Without confirmed results no code is built.
 */
#include "core/applets/dynamic_button.h"

#include <array>

#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"

namespace quillon {

namespace {

// The link around the normal image for browsers that show the element's content instead of the
// applet, with the address as typed (no home page default). Without a target the link keeps one
// space before ">", with one two spaces stand before TARGET.
void writeFallbackLink(CodeWriter& code, const ButtonSettings& s, std::string_view target) {
    code.line({"<A HREF=\"", s.clickUrl, "\" ", target, "><IMG SRC=\"", s.normalImage, "\" border=0></A>"});
}

}  // namespace

// Both refusals come before the writer starts, so a refused call yields no partial markup. The
// sizes are checked first, so their message wins when the face is missing too. Over and click
// images or texts do not count as a face.
BuildResult buildButtonCode(const ButtonSettings& s) {
    const ButtonPropsResults& props = s.appletProps;
    if (!props.confirmed()) return fail(std::string(ButtonPropsRequiredMessage));
    if (s.normalImage.empty() && s.normalText.empty()) return fail(std::string(ButtonFaceRequiredMessage));

    // The TEXT, IMAGE and SOUND values are the fields joined by "|", where the applet splits them.
    const bool images = !s.normalImage.empty() || !s.overImage.empty() || !s.clickImage.empty();
    const bool sounds = !s.overSound.empty() || !s.clickSound.empty();
    // This ready-made attribute is for the fallback link only; the applet gets the bare
    // clickTarget through its own parameter.
    const std::string target = s.clickTarget.empty() ? std::string() : quotedAttribute("TARGET", s.clickTarget);
    return BuildResult(CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Hoverknob.class", {props.heightAttr, props.widthAttr});
        // TEXT is written even for a button made of images alone, where its value is "||".
        code.param("TEXT", {s.normalText, "|", s.overText, "|", s.clickText});
        code.param("URL", s.clickUrl.empty() ? HomePageAddress : std::string_view(s.clickUrl));
        code.optionalParam("TARGET", s.clickTarget);
        // One filled field is enough for the whole parameter, and empty fields keep their
        // separators so that positions stay fixed: overImage "b.gif" alone gives "|b.gif|".
        if (images) code.param("IMAGE", {s.normalImage, "|", s.overImage, "|", s.clickImage});
        if (sounds) code.param("SOUND", {s.overSound, "|", s.clickSound});
        code.raw(props.paramLines);
        // The link has to be written before the closing tag, since browsers show only what stands
        // inside the element.
        writeFallbackLink(code, s, target);
        code.closeApplet();
    }));
}

std::string buttonNotice() {
    return classFileNotice({"Hoverknob.class",
                            false,
                            NoticeAudience::HtmlDocument,
                            "",
                            {"All images, sound files, the HTML file with the dynamic button applet HTML code and the "
                             "Hoverknob.class file MUST reside in the same directory!",
                             WarningA}});
}

namespace {

using B = ButtonSettings;

// appletProps: null leaves the dialog unconfirmed; an object is its fields at the last OK.
Result<> readAppletProps(B& settings, SettingsValue&& value) {
    // Null also drops results stored earlier, which puts the settings back to a state
    // buildButtonCode refuses.
    if (value.type == SettingsValue::Type::Null) {
        settings.appletProps = {};
        return {};
    }
    if (value.type != SettingsValue::Type::Object) return fail("must be null or an object");
    // The fields go into a separate record first, so a failed read returns before
    // settings.appletProps is touched.
    ButtonPropsSettings dialog;
    if (auto read = readSettings(buttonPropsFields(), std::move(value), dialog); !read)
        return fail("(applet properties): " + read.message());
    settings.appletProps = buttonPropsResults(dialog);
    return {};
}

// The member pointers tie each key and control name to its member. The count is part of the
// array's type, so a new entry needs it raised as well.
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

// The notice is filled in even when the build was refused, so its presence does not mean success.
Generated generateButton(const B& settings) { return {buildButtonCode(settings), buttonNotice(), {}}; }

}  // namespace

const EditorOf<ButtonSettings>& buttonEditor() {
    // Constructed on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const EditorOf<ButtonSettings> editor({
        .identity =
            {
                .kind = KindDynamicButton,
                .windowName = "DynaBut",
                .caption = "Dynamic Button",
                .helpTopic = "dynamic-button",
                .button = {.rank = 4,
                           .control = "SSCommand2",
                           .title = "Dynamic Button Applet",
                           .description = "Create buttons that change when the user's mouse moves over them and "
                                          "displays a new Web page when the "
                                          "user clicks on them."},
                .menuEntry = {.rank = 5, .control = "mnuAppletsDynamicButton", .caption = "&Dynamic Button..."},
                .picture = "dynamic_button.svg",
                .unloadRank = 5,
                .cliName = "button",
                .description = "Dynamic button applet",
            },
        .fields = ButtonFields,
        .generate = generateButton,
    });
    return editor;
}

}  // namespace quillon

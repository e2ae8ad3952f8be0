/*
 * Builds the applet element for typewriter text and describes its editor. The field table fills a
 * TypewriterSettings and attaches number rules to some of its fields; generateTypewriter then
 * passes the record to buildTypewriterCode. The builder checks sizes and text, converts loops and
 * colours to the applet's form, and writes the parameters in a fixed order.
 */
#include "core/applets/typewriter.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"
#include "core/codegen/number_check.h"

namespace quillon {

namespace {

// FONTSTYLE when at least one style box is checked.
std::string_view fontStyle(bool bold, bool italic) {
    // The caller must make sure that one flag is set: with both false the result is still
    // "italic".
    if (bold && italic) return "bold, italic";
    return bold ? "bold" : "italic";
}

}  // namespace

BuildResult buildTypewriterCode(const TypewriterSettings& s) {
    // This tests for empty fields only. The number rules sit in the field table and are not
    // repeated here, so a size of "0" passes.
    if (s.width.empty() || s.height.empty()) return fail(std::string(SizesRequiredMessage), "Text13");
    if (s.text.empty()) return fail(std::string(TextRequiredMessage));

    const std::string height = sizeAttr(SizeAttribute::Height, s.height);
    const std::string width = sizeAttr(SizeAttribute::Width, s.width);
    const std::string documentation = documentationText();
    // Computed even when neither box is checked; the condition around FONTSTYLE below keeps that
    // value out of the element.
    const std::string_view style = fontStyle(s.bold, s.italic);
    // The three conversions run only for filled fields, so loopValue and colorValue are not called
    // with an empty text. The conditions below test the original fields again, and both sets must
    // stay in step, or a parameter would be written with an empty value.
    const std::string cycles = s.loops.empty() ? std::string() : loopValue(s.loops);
    const std::string background = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    const std::string textColor = s.textColor.empty() ? std::string() : colorValue(s.textColor);
    return BuildResult(CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Keystrike.class", {height, width});
        code.param("COPYRIGHT", TypewriterCopyright);
        code.param("DOCUMENTATION", documentation);
        code.param("TEXT", s.text);
        code.optionalParam("FONTNAME", s.fontName);
        code.optionalParam("FONTSIZE", s.fontSize);
        if (s.bold || s.italic) code.param("FONTSTYLE", style);
        // There is no setting for this address, so the parameter is the same for every typewriter
        // applet.
        code.param("URL", HomePageAddress);
        code.optionalParam("SPEED", s.speed);
        if (!s.loops.empty()) code.param("CYCLE", cycles);
        if (!s.backgroundColor.empty()) code.param("BGCOLOR", background);
        if (!s.textColor.empty()) code.param("TEXTCOLOR", textColor);
        // The image is independent of BGCOLOR: settings with both a background colour and an image
        // pass both on.
        code.optionalParam("BACKGROUND", s.backgroundImage);
        code.closeApplet();
    }));
}

// The notice names two class files, although the element itself refers only to Keystrike.class.
std::string typewriterNotice() {
    return classFileNotice({"Keystrike.class and Knobset.class", true, NoticeAudience::HtmlDocument, "\"", {}});
}

namespace {

using T = TypewriterSettings;

// Each rule is passed by address, so the rule objects must outlive this table. Font size has a
// stricter rule than width, height and speed, and loops and the colours carry none.
const std::array<Field<T>, 12> TypewriterFields{
    multiLineField("text", "Text16", &T::text),
    textField("fontName", "Combo1", &T::fontName),
    textField("fontSize", "Text19", &T::fontSize, &PositiveRule),
    checkField("bold", "Check1", &T::bold),
    checkField("italic", "Check2", &T::italic),
    textField("textColor", "Combo6", &T::textColor),
    textField("backgroundImage", "Text17", &T::backgroundImage),
    textField("backgroundColor", "Combo4", &T::backgroundColor),
    textField("loops", "Combo7", &T::loops),
    textField("width", "Text13", &T::width, &NotNegativeRule),
    textField("height", "Text12", &T::height, &NotNegativeRule),
    textField("speed", "Text18", &T::speed, &NotNegativeRule),
};

// Build result and notice are produced independently, so a refusal still comes with the notice
// text.
Generated generateTypewriter(const T& settings) { return {buildTypewriterCode(settings), typewriterNotice(), {}}; }

}  // namespace

const EditorOf<TypewriterSettings>& typewriterEditor() {
    // Initialised once, on first use; later calls skip the construction.
    static const EditorOf<TypewriterSettings> editor({
        .identity =
            {
                .kind = KindTypewriter,
                .windowName = "Typer",
                .caption = "Typewriter Text",
                .helpTopic = "typewriter-text",
                .button = {.rank = 8,
                           .control = "SSCommand3",
                           .title = "Typewriter Applet",
                           .description = "Create text that is typed onto your Web page one letter at a time - like "
                                          "using a typewriter."},
                .menuEntry = {.rank = 9, .control = "mnuAppletsTypewriter", .caption = "&Typewriter Text..."},
                .picture = "typewriter.svg",
                .unloadRank = 11,
                .cliName = "typewriter",
                .description = "Typewriter text applet",
            },
        .fields = TypewriterFields,
        .generate = generateTypewriter,
    });
    return editor;
}

}  // namespace quillon

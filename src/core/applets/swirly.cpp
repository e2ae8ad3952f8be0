/*
 * Builds the applet element for swirly text and describes its editor. The field table fills a
 * SwirlySettings, which generateSwirly passes to buildSwirlyCode. The builder refuses missing
 * sizes or text, works out a vertical position from the height when none is given, and then writes
 * the element in one pass.
 */
#include "core/applets/swirly.h"

#include <array>

#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"

namespace quillon {

std::string defaultYLocation(const std::string& height) {
    // Only the leading number of the height counts: "100%" reads as 100 and gives " 50", while a
    // height that starts with no number gives " 0".
    const double half = numericValue(height) / 2;
    const std::string digits = shortDecimal(half);
    // The space stands where a minus sign would, so a digit or point is never the first character.
    return digits.starts_with('-') ? digits : " " + digits;
}

BuildResult buildSwirlyCode(const SwirlySettings& s) {
    // The focus goes to the width box whichever of the two sizes is empty; a missing text names no
    // control.
    if (s.width.empty() || s.height.empty()) return fail(std::string(SizesRequiredMessage), "Text10");
    if (s.text.empty()) return fail(std::string(TextRequiredMessage));

    // The height is known to be filled here, so the default rests on what was typed. For the same
    // reason the fallback of 100 in sizeAttr is not reached from this function.
    const std::string yLocation = s.yLocation.empty() ? defaultYLocation(s.height) : s.yLocation;
    const std::string height = sizeAttr(SizeAttribute::Height, s.height);
    const std::string width = sizeAttr(SizeAttribute::Width, s.width);
    return BuildResult(CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Huewhirl.class", {height, width});
        code.param("TEXT", s.text);
        code.optionalParam("FONT", s.fontName);
        code.optionalParam("SIZE", s.fontSize);
        code.optionalParam("BGCOLOR", s.backgroundColor);
        // Both arms are made views so that the conditional has one type. Unlike the computed YLOC,
        // the default here has no leading space.
        code.param("XLOC", s.xLocation.empty() ? std::string_view("5") : std::string_view(s.xLocation));
        code.param("YLOC", yLocation);
        code.closeApplet();
    }));
}

std::string swirlyNotice() {
    return classFileNotice({"Huewhirl.class", false, NoticeAudience::HtmlDocument, "\"", {}});
}

namespace {

// The declared count must grow with the list when a field is added.
const std::array<Field<SwirlySettings>, 8> SwirlyFields{
    multiLineField("text", "Text7", &SwirlySettings::text),
    textField("width", "Text10", &SwirlySettings::width),
    textField("height", "Text11", &SwirlySettings::height),
    textField("fontName", "Combo1", &SwirlySettings::fontName),
    textField("fontSize", "Text9", &SwirlySettings::fontSize),
    textField("yLocation", "Text2", &SwirlySettings::yLocation),
    textField("xLocation", "Text3", &SwirlySettings::xLocation),
    textField("backgroundColor", "Text1", &SwirlySettings::backgroundColor),
};

Generated generateSwirly(const SwirlySettings& settings) { return {buildSwirlyCode(settings), swirlyNotice(), {}}; }

}  // namespace

// The editor is a function-local static, so every call returns the same object.
const EditorOf<SwirlySettings>& swirlyEditor() {
    static const EditorOf<SwirlySettings> editor({
        .identity =
            {
                .kind = KindSwirly,
                .windowName = "Swirly",
                .caption = "Swirly Text",
                .helpTopic = "swirly-text",
                .button = {.rank = 7,
                           .control = "SSCommand4",
                           .title = "Swirly Text Applet",
                           .description = "Create text that swirls in different colors."},
                .menuEntry = {.rank = 11, .control = "mnuAppletsSwirly", .caption = "&Swirly Text..."},
                .picture = "swirly.svg",
                .unloadRank = 10,
                .cliName = "swirly",
                .description = "Swirly text applet",
            },
        .fields = SwirlyFields,
        .generate = generateSwirly,
    });
    return editor;
}

}  // namespace quillon

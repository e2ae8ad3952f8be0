/*
 * Turns the dialog's fields into the size attributes and parameter lines that the button's code
 * takes up, and lists those fields in a table for reading them by name. applyButtonProps stores
 * the built text together with the fields it came from, so both halves of the state belong to the
 * same OK.
 */
#include "core/applets/applet_props.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/choice_lists.h"
#include "core/codegen/code_writer.h"

namespace quillon {

ButtonPropsResults buttonPropsResults(const ButtonPropsSettings& s) {
    const std::string background = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    const std::string textColor = s.textColor.empty() ? std::string() : colorValue(s.textColor);
    // The values fill ButtonPropsResults by position, so height must stay before width as in the
    // struct; swapped, each attribute would land in the other's member without a compile error.
    return {sizeAttr(SizeAttribute::Height, s.height), sizeAttr(SizeAttribute::Width, s.width),
            CodeWriter::build([&](CodeWriter& lines) {
                lines.optionalParam("FONTNAME", s.fontName);
                lines.optionalParam("FONTSIZE", s.fontSize);
                // The test is on the field itself, as for the text colour: an unset colour is
                // never passed to colorValue and writes no line.
                if (!s.backgroundColor.empty()) lines.param("BGCOLOR", background);
                if (!s.textColor.empty()) lines.param("TEXTCOLOR", textColor);
                lines.optionalParam("TEXTALIGN", s.horizontalAlign);
                lines.optionalParam("VTEXTALIGN", s.verticalAlign);
                lines.optionalParam("HIGHLIGHT", s.highlight);
            })};
}

void applyButtonProps(const ButtonPropsSettings& settings, ButtonPropsState& state) {
    state.results = buttonPropsResults(settings);
    state.accepted = settings;
}

namespace {

using P = ButtonPropsSettings;

constexpr std::array<FieldChoice, 3> HorizontalAligns{{{"left", {}}, {"center", {}}, {"right", {}}}};
constexpr std::array<FieldChoice, 3> VerticalAligns{{{"top", {}}, {"center", {}}, {"bottom", {}}}};

// Each entry is bound to its member by pointer, so the order here has no effect on the order of
// the parameter lines.
const std::array<Field<P>, 9> ButtonPropsFields{
    textField("width", "Text26", &P::width),
    textField("height", "Text25", &P::height),
    textField("fontName", "Combo5", &P::fontName),
    textField("fontSize", "Text3", &P::fontSize),
    textField("textColor", "Combo2", &P::textColor),
    choiceField("horizontalAlign", "Combo3", &P::horizontalAlign, HorizontalAligns),
    choiceField("verticalAlign", "Combo4", &P::verticalAlign, VerticalAligns),
    textField("backgroundColor", "Combo1", &P::backgroundColor),
    textField("highlight", "Text30", &P::highlight),
};

}  // namespace

FieldTable<ButtonPropsSettings> buttonPropsFields() { return ButtonPropsFields; }

}  // namespace quillon

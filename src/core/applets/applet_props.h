// The applet and text properties dialog of the dynamic button: its fields, and the three pieces
// of code text its OK leaves for the button's Done.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/codegen/fields.h"

namespace quillon {

struct ProgramState;

// The two pick-only lists, in their order.
inline constexpr std::array<std::string_view, 3> HorizontalAlignList{"left", "center", "right"};
inline constexpr std::array<std::string_view, 3> VerticalAlignList{"top", "center", "bottom"};

// The dialog's fields; a default record is the dialog as it opens the first time for a loaded
// dynamic button editor. Later openings show the fields of the last OK (ProgramState::PropsAccepted).
struct ButtonPropsSettings {
    std::string width;            // Text26
    std::string height;           // Text25
    std::string fontName;         // Combo5
    std::string fontSize;         // Text3
    std::string textColor;        // Combo2
    std::string horizontalAlign;  // Combo3: "", "left", "center" or "right"
    std::string verticalAlign;    // Combo4: "", "top", "center" or "bottom"
    std::string backgroundColor;  // Combo1
    std::string highlight;        // Text30

    friend bool operator==(const ButtonPropsSettings&, const ButtonPropsSettings&) = default;
};

// What an OK leaves behind: the size attributes of the opening line and the parameter lines that
// follow the button's own. Empty height and width mean the dialog was not confirmed.
struct ButtonPropsResults {
    std::string PropsHeightAttr;  // " HEIGHT=..."
    std::string PropsWidthAttr;   // " WIDTH=..."
    std::string PropsParamLines;  // zero to seven parameter lines

    friend bool operator==(const ButtonPropsResults&, const ButtonPropsResults&) = default;
};

// The results of an OK with these fields: an empty size reads 100; each parameter line only for
// a non-empty field, in the order FONTNAME, FONTSIZE, BGCOLOR, TEXTCOLOR, TEXTALIGN, VTEXTALIGN,
// HIGHLIGHT.
ButtonPropsResults buttonPropsResults(const ButtonPropsSettings& settings);

// OK: replaces the program's three results and keeps the fields for the next opening.
void applyButtonProps(const ButtonPropsSettings& settings, ProgramState& state);

// The dialog's fields by control name (the two alignments pick-only); also how quillon-gen reads
// a button's appletProps object.
FieldTable<ButtonPropsSettings> buttonPropsFields();

// The program's three results.
ButtonPropsResults propsResultsOf(const ProgramState& state);

}  // namespace quillon

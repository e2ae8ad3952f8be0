// The applet and text properties dialog of the dynamic button: its fields, and the three pieces
// of code text its OK leaves for the button's Done.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/codegen/fields.h"

namespace quillon {

// The two pick-only lists, in their order.
inline constexpr std::array<std::string_view, 3> HorizontalAlignList{"left", "center", "right"};
inline constexpr std::array<std::string_view, 3> VerticalAlignList{"top", "center", "bottom"};

// The dialog's fields; a default record is the dialog as it opens the first time for a loaded
// dynamic button editor. Later openings show the fields of the last OK (ButtonPropsState::accepted).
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
    std::string heightAttr;  // PropsHeightAttr: " HEIGHT=..."
    std::string widthAttr;   // PropsWidthAttr: " WIDTH=..."
    std::string paramLines;  // PropsParamLines: zero to seven parameter lines

    bool confirmed() const { return !heightAttr.empty() && !widthAttr.empty(); }
    friend bool operator==(const ButtonPropsResults&, const ButtonPropsResults&) = default;
};

// What the dialog leaves with the dynamic button editor that opened it, for as long as that
// editor stays loaded (hidden behind the preview and shown again by Edit applet included): the
// results of the last OK, which the button's Done reads, and that OK's fields, which the dialog
// shows when it opens again. A newly loaded editor starts with an empty one, so its Done asks for
// the dialog until it is confirmed anew.
struct ButtonPropsState {
    ButtonPropsResults results;
    ButtonPropsSettings accepted;
};

// The results of an OK with these fields: an empty size reads 100; each parameter line only for
// a non-empty field, in the order FONTNAME, FONTSIZE, BGCOLOR, TEXTCOLOR, TEXTALIGN, VTEXTALIGN,
// HIGHLIGHT.
ButtonPropsResults buttonPropsResults(const ButtonPropsSettings& settings);

// OK: replaces the three results and keeps the fields for the next opening.
void applyButtonProps(const ButtonPropsSettings& settings, ButtonPropsState& state);

// The dialog's fields by control name (the two alignments pick-only); also how quillon-gen reads
// a button's appletProps object.
FieldTable<ButtonPropsSettings> buttonPropsFields();

}  // namespace quillon

// Colours picked with a "Select" label: the colour dialog of a dialog object, and the colour it
// gives as a swatch and as the field's text.
#pragma once

#include <cstdint>
#include <string>

#include "core/desktop/services.h"
#include "core/text/text.h"

namespace quillon {

// A colour picked with a "Select" label: the label shows it as a swatch, the field gets the text.
struct PickedColor {
    std::uint32_t color = 0;  // red in the lowest byte
    std::string text;         // "red,green,blue"
    Rgb rgb() const { return Rgb::fromPacked(color); }
};

// Shows the object's colour dialog and reads its colour: the last one confirmed in that object,
// black before any. A cancelled dialog is not treated apart.
PickedColor pickColor(DialogObject& dialog, DialogService& dialogs);

}  // namespace quillon

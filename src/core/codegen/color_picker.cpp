/*
 * Shows the colour dialog, then keeps the low 24 bits of the object's colour and their text.
 */
#include "core/codegen/color_picker.h"

#include "core/codegen/applet_tag.h"

namespace quillon {

PickedColor pickColor(DialogObject& dialog, DialogService& dialogs) {
    dialogs.showColor(dialog);
    PickedColor picked;
    picked.color = dialog.color & 0xFFFFFFu;
    picked.text = colorText(picked.color);
    return picked;
}

}  // namespace quillon

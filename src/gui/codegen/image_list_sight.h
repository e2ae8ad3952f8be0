// What keeps an image picker's rows in sight: a row the author adds comes into view, and an
// entry its list cuts off shows its whole text as a tooltip.
#pragma once

#include "core/codegen/image_picker.h"

namespace quillon::gui {

class ImagePickerGroup;

// For the picker's image list and every column beside it; `list` is the picker's list and
// outlives it.
void keepRowsInSight(ImagePickerGroup* picker, const ImageList& list);

}  // namespace quillon::gui

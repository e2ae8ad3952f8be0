// The pictures beside the dynamic button's three frames: the button at rest, with the pointer
// over it, and pressed.
#pragma once

#include <QPixmap>

namespace quillon::gui {

enum class ButtonPicture { Normal, PointerOver, Clicked };

QPixmap buttonStatePicture(ButtonPicture state, int size = 64);

}  // namespace quillon::gui

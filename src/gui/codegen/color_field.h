// The colour field: a box holding a colour's text and the "Select" label beside it, which picks
// the colour with a dialog object, shows it as its swatch and writes its text into the box.
#pragma once

#include "core/desktop/services.h"

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace quillon::gui {

class SelectLabel;

// The label's Click: picks a colour with the dialog object (the window's own, or the main window's
// shared one), shows it as the label's swatch and writes the colour's text into the box.
void wireColorSelect(SelectLabel* select, QLineEdit* box, DialogObject& dialog, DialogService& dialogs);
void wireColorSelect(SelectLabel* select, QComboBox* box, DialogObject& dialog, DialogService& dialogs);
// A label that takes the colour itself, with no box beside it.
void wireColorSelect(SelectLabel* select, DialogObject& dialog, DialogService& dialogs);

// The box and its label in one row, the box taking the room.
QHBoxLayout* colorRow(QWidget* box, SelectLabel* select);

}  // namespace quillon::gui

// The dynamic button editor: the button's three states; the applet-wide settings live in the
// applet and text properties dialog it opens.
#pragma once

#include "core/applets/dynamic_button.h"
#include "gui/shell/editor_window.h"

class QGroupBox;

namespace quillon::gui {

class DynaButWindow : public EditorWindowOf<ButtonSettings> {
    Q_OBJECT
public:
    DynaButWindow(const EditorOf<ButtonSettings>& editor, Shell& shell, QWidget* parent = nullptr);

    // The window's fields with the properties dialog's results as the program holds them.
    ButtonSettings settings() const override;

protected:
private:
    // The window's own dialog object for its Browse buttons; it goes with the window.
    DialogObject dialog_;
};

}  // namespace quillon::gui

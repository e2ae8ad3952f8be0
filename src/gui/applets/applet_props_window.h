// The applet and text properties dialog of the dynamic button: opens empty every time; OK leaves
// its results in the program for the button's Done.
#pragma once

#include "core/applets/applet_props.h"
#include "gui/shell/shell_dialog.h"

namespace quillon::gui {

class AppletPropsWindow : public ShellDialog {
    Q_OBJECT
public:
    AppletPropsWindow(Shell& shell, QWidget* parent = nullptr);

    ButtonPropsSettings settings() const;

private:
    void ok();
};

}  // namespace quillon::gui

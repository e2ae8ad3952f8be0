// The applet and text properties dialog of the dynamic button: opens with the fields of the last
// OK for its editor; OK leaves its results with that editor for the button's Done.
#pragma once

#include "core/applets/applet_props.h"
#include "gui/desktop/shell_dialog.h"

namespace quillon::gui {

class AppletPropsWindow : public ShellDialog {
    Q_OBJECT
public:
    // Reads and replaces the given editor's state; without one (no button editor loaded) the
    // dialog keeps its results to itself.
    AppletPropsWindow(Shell& shell, ButtonPropsState* editorState, QWidget* parent = nullptr);

    ButtonPropsSettings settings() const;

private:
    void ok();

    ButtonPropsState ownState_;
    ButtonPropsState& state_;
};

}  // namespace quillon::gui

// The status bar scroller editor.
#pragma once

#include "core/scripts/status_bar.h"
#include "gui/shell/shell_dialog.h"

namespace quillon::gui {

class StatusBarWindow : public EditorWindow {
    Q_OBJECT
public:
    StatusBarWindow(Shell& shell, QWidget* parent = nullptr);

    StatusBarSettings settings() const;

protected:
    void onDone() override;
};

}  // namespace quillon::gui

// The status bar scroller editor.
#pragma once

#include "core/scripts/status_bar.h"
#include "gui/editor/editor_window.h"

namespace quillon::gui {

class StatusBarWindow : public EditorWindowOf<StatusBarSettings> {
    Q_OBJECT
public:
    StatusBarWindow(const EditorOf<StatusBarSettings>& editor, Shell& shell, QWidget* parent = nullptr);

protected:
};

}  // namespace quillon::gui

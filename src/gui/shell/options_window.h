// The preferences window: the paths of the browser and of the HTML editor, and whether the preview
// uses the Quillon player.
#pragma once

#include "core/shell/preferences.h"
#include "gui/desktop/shell_dialog.h"

class QCheckBox;
class QLineEdit;

namespace quillon::gui {

class OptionsWindow : public ShellDialog {
    Q_OBJECT
public:
    OptionsWindow(Shell& shell, QWidget* parent = nullptr);

private:
    void storeAndClose();

    PreferencesForm form_;
    QLineEdit* browser_;             // Text4
    QLineEdit* htmlEditor_;          // Text1
    QCheckBox* player_;              // Check1
    QCheckBox* liveView_ = nullptr;  // Check2, when the program has the live view
};

}  // namespace quillon::gui

#include "core/shell/main_menu.h"

namespace quillon {

void MainMenuForm::pointerOverButton(const EditorButton& button, bool available) {
    if (!available) {
        pointerOverBackground();
        return;
    }
    title_ = button.title;
    description_ = button.description;
}

void MainMenuForm::pointerOverBackground() {
    title_.clear();
    description_.clear();
}

}  // namespace quillon

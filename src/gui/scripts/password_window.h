// The password protection editor.
#pragma once

#include "core/scripts/password_page.h"
#include "gui/editor/editor_window.h"

class QLabel;
class QLineEdit;

namespace quillon::gui {

class PasswordWindow : public EditorWindowOf<PasswordSettings> {
    Q_OBJECT
public:
    PasswordWindow(const EditorOf<PasswordSettings>& editor, Shell& shell, QWidget* parent = nullptr);

protected:
    void onDone() override;

private:
    // Shows what the chosen scheme asks for: the password field, the address caption, the example.
    void showScheme();

    QLabel* passwordLabel_;
    QLineEdit* password_;
    QLabel* targetLabel_;
    QLineEdit* target_;
    QLabel* example_;
};

}  // namespace quillon::gui

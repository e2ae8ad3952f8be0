// The password protection editor.
#pragma once

#include "core/scripts/password_page.h"
#include "gui/shell/shell_dialog.h"

class QLabel;
class QLineEdit;

namespace quillon::gui {

class PasswordWindow : public EditorWindow {
    Q_OBJECT
public:
    PasswordWindow(Shell& shell, QWidget* parent = nullptr);

    PasswordSettings settings() const;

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

// The swirly text editor.
#pragma once

#include "core/applets/swirly.h"
#include "gui/shell/shell_dialog.h"

class QLineEdit;
class QComboBox;
class QPlainTextEdit;

namespace quillon::gui {

class SelectLabel;

class SwirlyWindow : public EditorWindow {
    Q_OBJECT
public:
    SwirlyWindow(Shell& shell, QWidget* parent = nullptr);

    SwirlySettings settings() const;

protected:
    void onDone() override;

private:
    void pickBackgroundColor();

    QPlainTextEdit* text_;
    QLineEdit* width_;
    QLineEdit* height_;
    QComboBox* fontName_;
    QLineEdit* fontSize_;
    QLineEdit* yLocation_;
    QLineEdit* xLocation_;
    QLineEdit* backgroundColor_;
    SelectLabel* select_;
};

}  // namespace quillon::gui

// The image properties dialog: pause, transition and direction, link address and sound of one
// image of the animation editor.
#pragma once

#include "core/animation/image_properties.h"
#include "gui/desktop/shell_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace quillon::gui {

class ImgPropsDialog : public ShellDialog {
    Q_OBJECT
public:
    ImgPropsDialog(Shell& shell, const ImageProperties& row, QWidget* parent = nullptr);

    // The four entries that OK writes back.
    ImageProperties properties() const { return form_.ok(); }

protected:
    // The close box, Escape and "&Cancel" only close the dialog; the row stays as it was.
    void reject() override;

private:
    // The dialog's frames, top to bottom, and its OK and Cancel row.
    QGroupBox* makePausesFrame();
    QGroupBox* makeTransitionsFrame();
    QGroupBox* makeUrlFrame();
    QGroupBox* makeSoundsFrame();
    QHBoxLayout* makeOkCancelRow();
    void showForm();

    ImagePropertiesForm form_;
    QLineEdit* pause_;
    QCheckBox* untilClick_;
    QComboBox* transition_;
    QLabel* directionLabel_;
    QComboBox* direction_;
    QLabel* description_;
    QLineEdit* url_;
    QLineEdit* sound_;
    // The dialog's own file dialog for "&Browse...".
    DialogObject dialog_;
};

}  // namespace quillon::gui

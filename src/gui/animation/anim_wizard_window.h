// The animation wizard: images, then the animation's delay, link and sound, then the applet.
#pragma once

#include "core/animation/anim_wizard.h"
#include "core/codegen/image_picker.h"
#include "gui/animation/wizard_pages.h"
#include "gui/shell/editor_window.h"

class QComboBox;
class QLineEdit;

namespace quillon::gui {

class SelectLabel;
class ImagePickerGroup;

class AnimWizardWindow : public EditorWindowOf<AnimWizardSettings> {
    Q_OBJECT
public:
    AnimWizardWindow(const EditorOf<AnimWizardSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override;

protected:
    void onDone() override;

private:
    QWidget* makeImagesPage();
    QWidget* makeAnimationPage();
    QWidget* makeAppletPage();
    void turnTo(void (AnimWizardForm::*turn)());
    void showPage();

    AnimWizardForm form_;
    WizardHeading heading_;
    QStackedWidget* pages_;
    std::array<QWidget*, 3> firstControls_{};
    ImageList images_;
    ImagePickerGroup* picker_ = nullptr;
    QLineEdit* frameDelay_ = nullptr;
    QLineEdit* linkUrl_ = nullptr;
    QComboBox* linkTarget_ = nullptr;
    QLineEdit* soundFile_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QComboBox* backgroundColor_ = nullptr;
    SelectLabel* backgroundColorSelect_ = nullptr;
    QComboBox* alignment_ = nullptr;
    QComboBox* loops_ = nullptr;
    // The window's own dialog object for its "Select" label and its Browse button.
    DialogObject dialog_;
};

}  // namespace quillon::gui

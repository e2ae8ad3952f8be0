// The animation wizard: images, then the animation's delay, link and sound, then the applet.
#pragma once

#include "core/animation/anim_wizard.h"
#include "gui/animation/wizard_pages.h"
#include "gui/editor/editor_window.h"

// Pairs an AnimWizardForm with the shared WizardPages in one window. turnTo takes a pointer to a
// member function of the form that has no arguments, so one method can serve different page turns.
class QComboBox;
class QLineEdit;

namespace quillon::gui {

class AnimWizardWindow : public EditorWindowOf<AnimWizardSettings> {
    Q_OBJECT
public:
    AnimWizardWindow(const EditorOf<AnimWizardSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override;

protected:
    void onDone() override;

private:
    QWidget* makeAnimationPage();
    QWidget* makeAppletPage();
    void turnTo(void (AnimWizardForm::*turn)());
    void showPage();

    // Declared before wizard_, so it is built first and destroyed after it.
    AnimWizardForm form_;
    WizardPages wizard_;
    QLineEdit* frameDelay_ = nullptr;
    QLineEdit* linkUrl_ = nullptr;
    QComboBox* linkTarget_ = nullptr;
    QLineEdit* soundFile_ = nullptr;
};

}  // namespace quillon::gui

// The billboard wizard: images, then each image's link, target and direction one at a time,
// then the applet.
#pragma once

#include "core/animation/billboard_wizard.h"
#include "gui/animation/wizard_pages.h"
#include "gui/editor/editor_window.h"

class QComboBox;
class QLineEdit;

namespace quillon::gui {

class BBWizardWindow : public EditorWindowOf<BillboardSettings> {
    Q_OBJECT
public:
    BBWizardWindow(const EditorOf<BillboardSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override;

    BillboardSettings settings() const override;

protected:
    void onDone() override;

private:
    QWidget* makeImageStepsPage();
    QWidget* makeAppletPage();
    std::vector<std::string> images() const;
    // Runs a page event of the form, then shows what it left.
    template <class Event>
    void step(Event event);
    void showForm();
    void showArrow();

    BillboardForm form_;
    WizardPages wizard_;
    QLabel* imageLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* url_ = nullptr;
    QComboBox* target_ = nullptr;
    QComboBox* direction_ = nullptr;
    QLabel* arrow_ = nullptr;
};

}  // namespace quillon::gui

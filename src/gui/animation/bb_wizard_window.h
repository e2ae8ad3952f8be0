// The billboard wizard: images, then each image's link, target and direction one at a time,
// then the applet.
#pragma once

#include <array>

#include "core/animation/billboard_wizard.h"
#include "core/codegen/image_picker.h"
#include "gui/animation/wizard_pages.h"
#include "gui/shell/editor_window.h"

class QComboBox;
class QLineEdit;

namespace quillon::gui {

class SelectLabel;
class ImagePickerGroup;

class BBWizardWindow : public EditorWindowOf<BillboardSettings> {
    Q_OBJECT
public:
    BBWizardWindow(const EditorOf<BillboardSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override;

    BillboardSettings settings() const override;

protected:
    void onDone() override;

private:
    QWidget* makeImagesPage();
    QWidget* makeImageStepsPage();
    QWidget* makeAppletPage();
    std::vector<std::string> images() const;
    // Runs a page event of the form, then shows what it left.
    template <class Event>
    void step(Event event);
    void showForm();
    void showArrow();

    BillboardForm form_;
    WizardHeading heading_;
    QStackedWidget* pages_;
    std::array<QWidget*, 3> firstControls_{};
    ImageList images_;
    ImagePickerGroup* picker_ = nullptr;
    QLabel* imageLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* url_ = nullptr;
    QComboBox* target_ = nullptr;
    QComboBox* direction_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QComboBox* backgroundColor_ = nullptr;
    SelectLabel* backgroundColorSelect_ = nullptr;
    QComboBox* alignment_ = nullptr;
    QLineEdit* delay_ = nullptr;
    // The window's own dialog object for its "Select" label.
    DialogObject dialog_;
};

}  // namespace quillon::gui

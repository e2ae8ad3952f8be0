// The image effects editor: the effect box, the shared panel the core form relabels for each
// effect, and the cube's rotation sliders.
#pragma once

#include <array>

#include "core/effects/image_effects.h"
#include "gui/editor/editor_window.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace quillon::gui {

class SelectLabel;

class ImageEffectsWindow : public EditorWindowOf<ImageEffectSettings> {
    Q_OBJECT
public:
    ImageEffectsWindow(const EditorOf<ImageEffectSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override { return shell_.commonDialog().folder; }

    // The fields as Done reads them.
    ImageEffectSettings settings() const override;

protected:
    // The record goes to the form, which shows it with its panel.
    void showRecord(const ImageEffectSettings& settings) override;
    void onDone() override;

private:
    // The window's parts, top to bottom: the effect box, its description, the shared panel and
    // the cube's rotation sliders beside it.
    QHBoxLayout* makePickRow();
    QGroupBox* makeDescriptionFrame();
    QGroupBox* makeEffectPanel();
    QGroupBox* makeRotationPanel();
    // A fixed size that holds the widest and tallest of the effects' panels.
    void sizeForFullestEffect();
    void effectPicked(int index);
    void pickBackgroundColor();
    // Copies the controls into the form, and the form back into the controls.
    void readFields();
    void readFieldsInto(ImageEffectSettings& fields) const;
    void showForm();

    ImageEffectsForm form_;
    QComboBox* effect_;
    QLabel* description_;
    QWidget* panel_;
    QGroupBox* rotationPanel_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* firstImage_;
    QLineEdit* secondText_;
    QLineEdit* numberText_;
    QComboBox* frameTarget_;
    QSlider* effectSlider_;
    std::array<QSlider*, 3> rotation_{};
    SelectLabel* select_;
};

}  // namespace quillon::gui

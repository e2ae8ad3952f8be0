// The animation editor: the image picker with the five-column image table, the applet settings,
// the File menu and Done.
#pragma once

#include "core/animation/anim_form.h"
#include "gui/editor/editor_window.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace quillon::gui {

class ImagePickerGroup;
class SelectLabel;

class AnimWindow : public EditorWindowOf<AnimationSettings> {
    Q_OBJECT
public:
    AnimWindow(const EditorOf<AnimationSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override;

    const AnimForm& form() const { return form_; }
    // The record as the form holds it.
    AnimationSettings settings() const override;

protected:
    // The record goes to the form, which the window then shows.
    void showRecord(const AnimationSettings& settings) override;
    void onDone() override;
    // A changed animation asks whether to save it, as Return to Main menu does.
    bool closeBoxAllows() override;

private:
    // The window's parts, top to bottom: "1. Start here" (the picker's browser), "2. Set
    // properties" (the table and its buttons), then "3. Finally", the applet frame and the
    // buttons, and the File menu.
    QVBoxLayout* makeStartFrame();
    QVBoxLayout* makeTableFrame();
    QVBoxLayout* makeFinallyText();
    QGroupBox* makeAppletFrame();
    QVBoxLayout* makeButtonColumn();
    QMenuBar* makeMenuBar();
    // "Set &Properties" and the double-clicks on the table.
    void openProperties();
    void pickColor();
    // Shows the form's settings, table and button state after the form changed them.
    void showForm();

    AnimForm form_;
    ImagePickerGroup* picker_;
    QPushButton* setProperties_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* backgroundColor_;
    SelectLabel* select_;
    QComboBox* loops_;
};

}  // namespace quillon::gui

// The typewriter text editor.
#pragma once

#include "core/applets/typewriter.h"
#include "gui/editor/editor_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quillon::gui {

class SelectLabel;

class TyperWindow : public EditorWindowOf<TypewriterSettings> {
    Q_OBJECT
public:
    TyperWindow(const EditorOf<TypewriterSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override { return dialog_.folder; }

protected:
    // Moving the pointer over a control of the help table shows its text in the Help frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's frames: text and applet properties side by side, the help text below.
    QGroupBox* makeTextFrame();
    QGroupBox* makeAppletFrame();
    QGroupBox* makeHelpFrame();
    void watchForHelp();

    QPlainTextEdit* text_;
    QComboBox* fontName_;
    QLineEdit* fontSize_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QComboBox* textColor_;
    QLineEdit* backgroundImage_;
    QComboBox* backgroundColor_;
    QComboBox* loops_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* speed_;
    SelectLabel* textColorSelect_;
    SelectLabel* backgroundColorSelect_;
    QLabel* help_;
    // The window's own dialog object for its "Select" labels and its Browse button; it goes
    // with the window when the window is unloaded.
    DialogObject dialog_;
};

}  // namespace quillon::gui

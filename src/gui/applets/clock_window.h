// The clock applet editor.
#pragma once

#include "core/applets/clock.h"
#include "gui/editor/editor_window.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace quillon::gui {

class SelectLabel;

class ClockWindow : public EditorWindowOf<ClockSettings> {
    Q_OBJECT
public:
    ClockWindow(const EditorOf<ClockSettings>& editor, Shell& shell, QWidget* parent = nullptr);

private:
    // The window's parts: the title, then the applet and text frames over the clock type and
    // timezone frames.
    QHBoxLayout* makeTitleRow();
    QGroupBox* makeAppletFrame();
    QGroupBox* makeTextFrame();
    QGroupBox* makeClockTypeFrame();
    QGroupBox* makeTimezoneFrame();
    // Option3 and Option4: the timezone box shows only for the author's timezone, keeping its text.
    void showTimezoneField();

    QComboBox* fontName_;
    QComboBox* backgroundColor_;
    QLabel* timezoneCaption_;
    QLineEdit* timezone_;
    SelectLabel* title_;
    SelectLabel* select_;
    // The window's own dialog object for the title and its "Select" label; it goes with the window.
    DialogObject dialog_;
};

}  // namespace quillon::gui

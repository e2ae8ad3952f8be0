// The fade-in/fade-out editor.
#pragma once

#include "core/scripts/fade_page.h"
#include "gui/editor/editor_window.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace quillon::gui {

class FadeWindow : public EditorWindowOf<FadeSettings> {
    Q_OBJECT
public:
    FadeWindow(const EditorOf<FadeSettings>& editor, Shell& shell, QWidget* parent = nullptr);

protected:
private:
    // One frame: two colour rows and the speed slider.
    QGroupBox* makeFade(const char* title, const char* toCaption, int firstField, const char* fromSelect,
                        const char* toSelect, const char* slider);
    QLineEdit* colorRow(QGridLayout* grid, int row, const char* caption, const char* field, const char* select);
};

}  // namespace quillon::gui

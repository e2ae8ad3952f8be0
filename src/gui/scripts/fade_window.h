// The fade-in/fade-out editor.
#pragma once

#include "core/scripts/fade_page.h"
#include "gui/shell/shell_dialog.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace quillon::gui {

class FadeWindow : public EditorWindow {
    Q_OBJECT
public:
    FadeWindow(Shell& shell, QWidget* parent = nullptr);

    FadeSettings settings() const;

protected:
    void onDone() override;

private:
    // One frame: two colour rows and the speed slider.
    QGroupBox* makeFade(const char* title, const char* toCaption, int firstField, const char* fromSelect,
                        const char* toSelect, const char* slider);
    QLineEdit* colorRow(QGridLayout* grid, int row, const char* caption, const char* field, const char* select);
};

}  // namespace quillon::gui

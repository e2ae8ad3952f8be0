// The dynamic button editor: the button's three states; the applet-wide settings live in the
// applet and text properties dialog it opens.
#pragma once

#include <QFont>

#include <span>
#include <string_view>

#include "core/applets/dynamic_button.h"
#include "gui/editor/editor_window.h"

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace quillon::gui {

class DynaButWindow : public EditorWindowOf<ButtonSettings> {
    Q_OBJECT
public:
    DynaButWindow(const EditorOf<ButtonSettings>& editor, Shell& shell, QWidget* parent = nullptr);
    std::optional<std::string> imagesFolder() const override { return dialog_.folder; }

    // The window's fields with the results of the properties dialog's last OK.
    ButtonSettings settings() const override;

    // The properties dialog's results and fields, kept while this editor is loaded; the dialog
    // it opens reads and replaces them.
    ButtonPropsState& props() { return props_; }

    // The applet properties dialog, over this editor when it is loaded.
    static std::span<const CompanionWindow> companionWindows();

private:
    // The fields of the button's three states, each in its frame.
    QFormLayout* makeNormalForm();
    QFormLayout* makePointerOverForm();
    QFormLayout* makeClickedForm();
    // The frames are bold; their captions, fields and buttons keep the normal weight.
    QFont normalFont() const;
    QLabel* caption(const char* text);
    QLineEdit* field(const char* objectName);
    // The field with its "&Browse..." button beside it.
    QHBoxLayout* withBrowse(QLineEdit* edit, const char* buttonName, std::string_view filter);

    // The window's own dialog object for its Browse buttons; it goes with the window.
    DialogObject dialog_;
    ButtonPropsState props_;
};

}  // namespace quillon::gui

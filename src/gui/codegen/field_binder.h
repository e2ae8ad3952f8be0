// Copies a settings record into a window's controls and back, by the control names of the
// record's field table, so no window copies its fields by hand. Custom fields (rows, nested
// records) are left to the window.
#pragma once

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/fields.h"
#include "core/desktop/services.h"

namespace quillon::gui {

// The text of a line edit, multi-line box (line breaks as CR LF) or combo box (its edit text, or
// the chosen item of a pick-only list).
std::string controlText(const QWidget* window, std::string_view control);
void setControlText(QWidget* window, std::string_view control, const std::string& text);
bool controlChecked(const QWidget* window, std::string_view control);
void setControlChecked(QWidget* window, std::string_view control, bool checked);
// The value of the option button that is on, or "" when none is.
std::string chosenOption(const QWidget* window, std::span<const FieldChoice> options);
void chooseOption(QWidget* window, std::span<const FieldChoice> options, std::string_view value);
int sliderValue(const QWidget* window, std::string_view control);
void setSliderValue(QWidget* window, std::string_view control, int value);
std::vector<std::string> listTexts(const QWidget* window, std::string_view control);
void setListTexts(QWidget* window, std::string_view control, const std::vector<std::string>& texts);
// Runs the rule on every change of the line edit's text (see NumberCheckRunner).
void wireNumberCheck(QWidget* window, std::string_view control, const NumberRule& rule, MessageBox& messages);

template <class S>
void readFields(const QWidget* window, FieldTable<S> fields, S& settings) {
    for (const Field<S>& field : fields) {
        switch (field.shape) {
        case FieldShape::Text:
        case FieldShape::MultiLineText:
        case FieldShape::Choice:
            settings.*std::get<std::string S::*>(field.member) = controlText(window, field.control);
            break;
        case FieldShape::Check:
            settings.*std::get<bool S::*>(field.member) = controlChecked(window, field.control);
            break;
        case FieldShape::Options:
            settings.*std::get<std::string S::*>(field.member) = chosenOption(window, field.choices);
            break;
        case FieldShape::Integer:
            settings.*std::get<int S::*>(field.member) = sliderValue(window, field.control);
            break;
        case FieldShape::TextList:
            settings.*std::get<std::vector<std::string> S::*>(field.member) = listTexts(window, field.control);
            break;
        case FieldShape::Custom: break;
        }
    }
}

// The record as the window's controls hold it; Custom fields keep their defaults.
template <class S>
S readFields(const QWidget* window, FieldTable<S> fields) {
    S settings{};
    readFields(window, fields, settings);
    return settings;
}

template <class S>
void showFields(QWidget* window, FieldTable<S> fields, const S& settings) {
    for (const Field<S>& field : fields) {
        switch (field.shape) {
        case FieldShape::Text:
        case FieldShape::MultiLineText:
        case FieldShape::Choice:
            setControlText(window, field.control, settings.*std::get<std::string S::*>(field.member));
            break;
        case FieldShape::Check:
            setControlChecked(window, field.control, settings.*std::get<bool S::*>(field.member));
            break;
        case FieldShape::Options:
            chooseOption(window, field.choices, settings.*std::get<std::string S::*>(field.member));
            break;
        case FieldShape::Integer:
            setSliderValue(window, field.control, settings.*std::get<int S::*>(field.member));
            break;
        case FieldShape::TextList:
            setListTexts(window, field.control, settings.*std::get<std::vector<std::string> S::*>(field.member));
            break;
        case FieldShape::Custom: break;
        }
    }
}

// Wires the typing check of every field that has one.
template <class S>
void wireNumberChecks(QWidget* window, FieldTable<S> fields, MessageBox& messages) {
    for (const Field<S>& field : fields)
        if (field.check) wireNumberCheck(window, field.control, *field.check, messages);
}

}  // namespace quillon::gui

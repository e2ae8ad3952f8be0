// The checks that run on every change of a numeric field's text, whether typed, pasted or set by
// the program: a rejected value shows its message and, for some fields, empties the field.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/shell/services.h"
#include "core/shell/windows.h"

namespace quillon {

enum class Rejects {
    Below,      // a value below the limit
    AtOrBelow,  // a value at or below the limit
};

enum class EmptyText {
    Checked,  // an empty text is read as 0 like any other
    Passes,   // only a non-empty text is checked
};

// One member of the checks: a field of a window, its rule and what a rejection does.
struct NumberCheck {
    WindowId window;
    std::string_view field;  // the control's short name
    double limit;
    Rejects rejects;
    EmptyText empty;
    std::string_view message;
    bool emptiesField;

    // Whether the rule rejects the field text; the value tested is the text's leading number.
    bool rejectsText(std::string_view text) const;
};

inline constexpr std::string_view PositiveValueMessage = "This must be a positive value.";

inline constexpr std::array<NumberCheck, 7> NumberChecks{{
    {WindowId::Typer, "Text13", 0, Rejects::Below, EmptyText::Checked, PositiveValueMessage, true},
    {WindowId::Typer, "Text12", 0, Rejects::Below, EmptyText::Checked, PositiveValueMessage, true},
    {WindowId::Typer, "Text18", 0, Rejects::Below, EmptyText::Checked, PositiveValueMessage, true},
    {WindowId::Typer, "Text19", 0, Rejects::AtOrBelow, EmptyText::Checked, PositiveValueMessage, true},
    {WindowId::Anim, "Text20", 0, Rejects::AtOrBelow, EmptyText::Passes, "Enter a positive number for Applet Width.",
     false},
    {WindowId::Anim, "Text21", 0, Rejects::AtOrBelow, EmptyText::Passes, "Enter a positive number for Applet Height.",
     false},
    {WindowId::ImgProps, "Text1", -2, Rejects::Below, EmptyText::Checked,
     "Enter a number greater than -3 for Pauses.\r\n"
     "Use -1 to pause until user clicks mouse on animation.\r\n"
     "Use -2 to pause until user moves mouse over animation.",
     false},
}};

// The members of one window, in table order.
std::vector<const NumberCheck*> numberChecksOf(WindowId window);

// The member for a window's field, or null when that field is not checked.
const NumberCheck* numberCheckFor(WindowId window, std::string_view field);

// Runs one member on the changes of its field. Emptying the field is itself a change; that change
// is not checked again, so each rejected change shows its message once.
class NumberCheckRunner {
public:
    NumberCheckRunner(const NumberCheck& check, MessageBox& messages) : check_(check), messages_(messages) {}

    // Call with the field's new text on every change; `emptyField` makes the field empty.
    void textChanged(std::string_view text, const std::function<void()>& emptyField);

    const NumberCheck& check() const { return check_; }

private:
    const NumberCheck& check_;
    MessageBox& messages_;
    bool emptying_ = false;
};

struct FieldText {
    std::string_view field;  // the control's short name
    std::string_view text;
};

// For settings given outside the window (quillon-gen): the message of the first non-empty field
// text that the window's check for that field would have rejected while typing. An empty text
// is the window's state at load and passes.
std::optional<std::string_view> typingRefusal(WindowId window, std::initializer_list<FieldText> fields);

}  // namespace quillon

// The checks that run on every change of a numeric field's text, whether typed, pasted or set by
// the program: a rejected value shows its message and, for some fields, empties the field. A
// field's check hangs off its entry in the settings record's field table.
#pragma once

#include <functional>
#include <string_view>

#include "core/desktop/services.h"

namespace quillon {

enum class Rejects {
    Below,      // a value below the limit
    AtOrBelow,  // a value at or below the limit
};

enum class EmptyText {
    Checked,  // an empty text is read as 0 like any other
    Passes,   // only a non-empty text is checked
};

struct NumberRule {
    double limit;
    Rejects rejects;
    EmptyText empty;
    std::string_view message;
    bool emptiesField;  // a rejected text is taken out of the field; otherwise it only warns

    // Whether the rule rejects the field text; the value tested is the text's leading number.
    bool rejectsText(std::string_view text) const;
};

inline constexpr std::string_view PositiveValueMessage = "This must be a positive value.";

// The typewriter's width, height and speed: nothing below 0.
inline constexpr NumberRule NotNegativeRule{0, Rejects::Below, EmptyText::Checked, PositiveValueMessage, true};
// The typewriter's font size: nothing at or below 0.
inline constexpr NumberRule PositiveRule{0, Rejects::AtOrBelow, EmptyText::Checked, PositiveValueMessage, true};
// The animation editor's width and height: a warning only.
inline constexpr NumberRule AnimWidthRule{0, Rejects::AtOrBelow, EmptyText::Passes,
                                          "Enter a positive number for Applet Width.", false};
inline constexpr NumberRule AnimHeightRule{0, Rejects::AtOrBelow, EmptyText::Passes,
                                           "Enter a positive number for Applet Height.", false};
// The image properties' pause: a warning only.
inline constexpr NumberRule PauseRule{-2, Rejects::Below, EmptyText::Checked,
                                      "Enter a number greater than -3 for Pauses.\r\n"
                                      "Use -1 to pause until user clicks mouse on animation.\r\n"
                                      "Use -2 to pause until user moves mouse over animation.",
                                      false};

// Runs one rule on the changes of its field. Emptying the field is itself a change; that change
// is not checked again, so each rejected change shows its message once.
class NumberCheckRunner {
public:
    NumberCheckRunner(const NumberRule& rule, MessageBox& messages) : rule_(rule), messages_(messages) {}

    // Call with the field's new text on every change; `emptyField` makes the field empty.
    void textChanged(std::string_view text, const std::function<void()>& emptyField);

    const NumberRule& rule() const { return rule_; }

private:
    const NumberRule& rule_;
    MessageBox& messages_;
    bool emptying_ = false;
};

}  // namespace quillon

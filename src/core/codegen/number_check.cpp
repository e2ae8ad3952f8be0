#include "core/codegen/number_check.h"

#include "core/codegen/applet_tag.h"

namespace quillon {

bool NumberRule::rejectsText(std::string_view text) const {
    if (text.empty() && empty == EmptyText::Passes) return false;
    // A text without a minus sign leads with a number of at least 0, which a limit below 0 (or a
    // limit of 0 that only what lies below fails) lets pass unread: a million rows' pauses.
    const bool zeroPasses = limit < 0 || (limit == 0 && rejects == Rejects::Below);
    if (zeroPasses && text.find('-') == std::string_view::npos) return false;
    const double value = numericValue(text);
    return rejects == Rejects::Below ? value < limit : value <= limit;
}

void NumberCheckRunner::textChanged(std::string_view text, const std::function<void()>& emptyField) {
    if (emptying_ || !rule_.rejectsText(text)) return;
    messages_.show(rule_.message);
    if (!rule_.emptiesField) return;
    emptying_ = true;
    emptyField();
    emptying_ = false;
}

}  // namespace quillon

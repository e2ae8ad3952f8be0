#include "core/codegen/number_check.h"

#include "core/codegen/applet_tag.h"

namespace quillon {

bool NumberCheck::rejectsText(std::string_view text) const {
    if (text.empty() && empty == EmptyText::Passes) return false;
    const double value = numericValue(text);
    return rejects == Rejects::Below ? value < limit : value <= limit;
}

std::vector<const NumberCheck*> numberChecksOf(WindowId window) {
    std::vector<const NumberCheck*> members;
    for (const NumberCheck& check : NumberChecks)
        if (check.window == window) members.push_back(&check);
    return members;
}

const NumberCheck* numberCheckFor(WindowId window, std::string_view field) {
    for (const NumberCheck& check : NumberChecks)
        if (check.window == window && check.field == field) return &check;
    return nullptr;
}

void NumberCheckRunner::textChanged(std::string_view text, const std::function<void()>& emptyField) {
    if (emptying_ || !check_.rejectsText(text)) return;
    messages_.show(check_.message);
    if (!check_.emptiesField) return;
    emptying_ = true;
    emptyField();
    emptying_ = false;
}

std::optional<std::string_view> typingRefusal(WindowId window, std::initializer_list<FieldText> fields) {
    for (const FieldText& field : fields) {
        if (field.text.empty()) continue;
        if (const NumberCheck* check = numberCheckFor(window, field.field); check && check->rejectsText(field.text))
            return check->message;
    }
    return std::nullopt;
}

}  // namespace quillon

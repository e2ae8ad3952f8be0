// One table per settings record: for each field its JSON key (the record's field name), the
// window's control name, the member and its shape. The table drives quillon-gen's reading and
// --list, the windows' copying of fields into and out of their controls, and the typing checks.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/base/result.h"
#include "core/codegen/number_check.h"
#include "core/codegen/settings_value.h"
#include "core/text/text.h"

namespace quillon {

enum class FieldShape {
    Text,           // one-line text box or editable list
    MultiLineText,  // multi-line box: every line break reads as CR LF
    Check,          // check box
    Choice,         // a list that offers only its items (or nothing chosen: "")
    Options,        // option buttons, one per value; "" when none is chosen
    Integer,        // a slider: whole numbers from a minimum to a maximum
    TextList,       // a list box of texts
    Custom,         // rows, nested records and the like: the kind reads them itself
};

// A value of a Choice or Options field; for Options the option button that stands for it.
struct FieldChoice {
    std::string_view value;
    std::string_view control;
};

struct IntegerRange {
    int minimum = 0;
    int maximum = 0;
};

// How a Custom field is read and how --list describes it.
template <class Settings>
struct CustomField {
    // Reads the value into the record; fails with the reason when it does not fit (without the
    // field's name: "must be an array of rows").
    Result<> (*read)(Settings& settings, SettingsValue&& value) = nullptr;
    std::string_view shape;
};

template <class Settings>
using FieldMember = std::variant<std::string Settings::*, bool Settings::*, int Settings::*,
                                 std::vector<std::string> Settings::*, CustomField<Settings>>;

template <class Settings>
struct Field {
    std::string_view key;      // the JSON key: the record's field name ("backgroundColor")
    std::string_view control;  // the control's short name ("Text1"); empty for none
    FieldShape shape;
    FieldMember<Settings> member;
    std::span<const FieldChoice> choices{};  // Choice and Options
    IntegerRange range{};                    // Integer
    const NumberRule* check = nullptr;       // the typing check of a text field, if any
};

template <class Settings>
using FieldTable = std::span<const Field<Settings>>;

// Table entries, one maker per shape.
template <class S>
Field<S> textField(std::string_view key, std::string_view control, std::string S::*member,
                   const NumberRule* check = nullptr) {
    return {key, control, FieldShape::Text, member, {}, {}, check};
}
template <class S>
Field<S> multiLineField(std::string_view key, std::string_view control, std::string S::*member) {
    return {key, control, FieldShape::MultiLineText, member};
}
template <class S>
Field<S> checkField(std::string_view key, std::string_view control, bool S::*member) {
    return {key, control, FieldShape::Check, member};
}
template <class S>
Field<S> choiceField(std::string_view key, std::string_view control, std::string S::*member,
                     std::span<const FieldChoice> choices) {
    return {key, control, FieldShape::Choice, member, choices};
}
template <class S>
Field<S> optionsField(std::string_view key, std::span<const FieldChoice> options, std::string S::*member) {
    return {key, {}, FieldShape::Options, member, options};
}
template <class S>
Field<S> integerField(std::string_view key, std::string_view control, int S::*member, IntegerRange range) {
    return {key, control, FieldShape::Integer, member, {}, range};
}
template <class S>
Field<S> textListField(std::string_view key, std::string_view control, std::vector<std::string> S::*member) {
    return {key, control, FieldShape::TextList, member};
}
template <class S>
Field<S> customField(std::string_view key, std::string_view control, CustomField<S> custom) {
    return {key, control, FieldShape::Custom, custom};
}

// A field's shape as quillon-gen --list shows it ("text", "true/false", "integer 1 to 255").
std::string describeShape(FieldShape shape, std::span<const FieldChoice> choices, IntegerRange range,
                          std::string_view custom);

template <class S>
std::string describeField(const Field<S>& field) {
    const auto* custom = std::get_if<CustomField<S>>(&field.member);
    return describeShape(field.shape, field.choices, field.range, custom ? custom->shape : std::string_view());
}

// Whether two records hold the same value in the field; a Custom field counts as the same (its
// kind compares it as a part of the whole record).
template <class S>
bool sameFieldValue(const Field<S>& field, const S& a, const S& b) {
    return std::visit(
        [&](const auto& member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, CustomField<S>>) return true;
            else return a.*member == b.*member;
        },
        field.member);
}

// Readers of one value: they fail with the reason when it does not fit, for the usage error.
namespace field_reading {
Result<> text(SettingsValue&& value, std::string& into);
// The same for a cell of rows, its text copied or seen where it lies. With `mayBreakLines` false
// (no text of the rows holds a line break: rowsBreakLines) the cell is not searched again.
Result<> text(const SettingsRows& rows, const SettingsRows::Cell& cell, std::string& into, bool mayBreakLines = true);
Result<> text(const SettingsRows& rows, const SettingsRows::Cell& cell, std::string_view& into,
              bool mayBreakLines = true);
// Whether any text of the rows holds a line break: one search over their one text, which spares
// the search of each cell in the many tables that have none.
bool rowsBreakLines(const SettingsRows& rows);
Result<> multiLineText(SettingsValue&& value, std::string& into);
Result<> check(SettingsValue&& value, bool& into);
Result<> choice(SettingsValue&& value, std::span<const FieldChoice> choices, std::string& into);
Result<> integer(SettingsValue&& value, IntegerRange range, int& into);
Result<> textList(SettingsValue&& value, std::vector<std::string>& into);
}  // namespace field_reading

// "field 'name' " + reason, the name quoted so the line stays one line.
std::string fieldProblem(std::string_view key, std::string_view reason);

template <class S>
Result<> readField(const Field<S>& field, SettingsValue&& value, S& settings) {
    using namespace field_reading;
    Result<> reason;
    switch (field.shape) {
    case FieldShape::Text: reason = text(std::move(value), settings.*std::get<std::string S::*>(field.member)); break;
    case FieldShape::MultiLineText:
        reason = multiLineText(std::move(value), settings.*std::get<std::string S::*>(field.member));
        break;
    case FieldShape::Check: reason = check(std::move(value), settings.*std::get<bool S::*>(field.member)); break;
    case FieldShape::Choice:
    case FieldShape::Options:
        reason = choice(std::move(value), field.choices, settings.*std::get<std::string S::*>(field.member));
        break;
    case FieldShape::Integer:
        reason = integer(std::move(value), field.range, settings.*std::get<int S::*>(field.member));
        break;
    case FieldShape::TextList:
        reason = textList(std::move(value), settings.*std::get<std::vector<std::string> S::*>(field.member));
        break;
    case FieldShape::Custom: reason = std::get<CustomField<S>>(field.member).read(settings, std::move(value)); break;
    }
    if (!reason) return fail(fieldProblem(field.key, reason.message()));
    return {};
}

// Reads a JSON object's fields into the record, in the object's order; fields it does not name
// keep their values. The one-line usage error for an unknown field or a value that does not fit.
template <class S>
Result<> readSettings(FieldTable<S> fields, SettingsValue&& object, S& settings) {
    if (object.type != SettingsValue::Type::Object) return fail("the settings must be a JSON object");
    for (auto& [key, value] : object.members) {
        const Field<S>* found = nullptr;
        for (const Field<S>& field : fields)
            if (field.key == key) found = &field;
        if (!found) return fail("unknown field " + quotedName(key));
        if (auto read = readField(*found, std::move(value), settings); !read) return read;
    }
    return {};
}

// Fails with the message of the first non-empty text field that its typing check rejects and
// empties (the window could never hold it at Done).
template <class S>
Result<> typingRefusal(FieldTable<S> fields, const S& settings) {
    for (const Field<S>& field : fields) {
        if (!field.check || !field.check->emptiesField) continue;
        const std::string& text = settings.*std::get<std::string S::*>(field.member);
        if (!text.empty() && field.check->rejectsText(text)) return fail(std::string(field.check->message));
    }
    return {};
}

// The warnings of the typing checks that keep the text (the window showed them while typing),
// in table order.
template <class S>
[[nodiscard]] std::vector<std::string> typingWarnings(FieldTable<S> fields, const S& settings) {
    std::vector<std::string> warnings;
    for (const Field<S>& field : fields) {
        if (!field.check || field.check->emptiesField) continue;
        if (field.check->rejectsText(settings.*std::get<std::string S::*>(field.member)))
            warnings.emplace_back(field.check->message);
    }
    return warnings;
}

}  // namespace quillon

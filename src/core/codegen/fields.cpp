/*
 * Checks single JSON values and moves them into the members of a settings record, and words the
 * descriptions and refusals that go with them. readField picks the reader by the field's shape. A
 * reader here assigns its target only once the value has passed, so a refused value leaves the
 * record's member as it was. The reasons it fails with do not name the field; readField adds the
 * key through fieldProblem.
 */
#include "core/codegen/fields.h"

namespace quillon {

std::string describeShape(FieldShape shape, std::span<const FieldChoice> choices, IntegerRange range,
                          std::string_view custom) {
    switch (shape) {
    case FieldShape::Text: return "text";
    case FieldShape::MultiLineText: return "text, several lines";
    case FieldShape::Check: return "true/false";
    case FieldShape::Choice:
    case FieldShape::Options: {
        // Choices a and b give: one of "a", "b", "". The empty text closes the list because
        // choice() accepts it too.
        std::string text = "one of";
        for (const FieldChoice& choice : choices) text += " \"" + std::string(choice.value) + "\",";
        return text + " \"\"";
    }
    case FieldShape::Integer:
        return "integer " + std::to_string(range.minimum) + " to " + std::to_string(range.maximum);
    case FieldShape::TextList: return "array of texts";
    case FieldShape::Custom: return std::string(custom);
    }
    return {};
}

std::string fieldProblem(std::string_view key, std::string_view reason) {
    return "field " + quotedName(key) + " " + std::string(reason);
}

namespace field_reading {

namespace {

// A one-line box cannot hold a line break, and the code keeps its lines to CR LF.
Result<> oneLine(std::string_view text) {
    if (findLineBreak(text) != std::string::npos) return fail("must be one line (its box holds no line break)");
    return {};
}

}  // namespace

Result<> text(SettingsValue&& value, std::string& into) {
    if (value.type != SettingsValue::Type::String) return fail("must be a string");
    if (auto checked = oneLine(value.text); !checked) return checked;
    into = std::move(value.text);
    return {};
}

// The view points into the text of the rows, so it must not outlive them.
Result<> text(const SettingsRows& rows, const SettingsRows::Cell& cell, std::string_view& into, bool mayBreakLines) {
    if (!rows.isText(cell)) return fail("must be a string");
    const std::string_view value = rows.text(cell);
    // Passing false is a promise that rowsBreakLines found nothing in these same rows; otherwise a
    // line break would get through unnoticed.
    if (mayBreakLines)
        if (auto checked = oneLine(value); !checked) return checked;
    into = value;
    return {};
}

Result<> text(const SettingsRows& rows, const SettingsRows::Cell& cell, std::string& into, bool mayBreakLines) {
    std::string_view value;
    if (auto read = text(rows, cell, value, mayBreakLines); !read) return read;
    into.assign(value);
    return {};
}

bool rowsBreakLines(const SettingsRows& rows) { return findLineBreak(rows.texts) != std::string::npos; }

Result<> multiLineText(SettingsValue&& value, std::string& into) {
    if (value.type != SettingsValue::Type::String) return fail("must be a string");
    // A multi-line box gives every line break back as CR LF.
    makeCrlfLineBreaks(value.text);
    into = std::move(value.text);
    return {};
}

Result<> check(SettingsValue&& value, bool& into) {
    if (value.type != SettingsValue::Type::Boolean) return fail("must be true or false");
    into = value.boolean;
    return {};
}

Result<> choice(SettingsValue&& value, std::span<const FieldChoice> choices, std::string& into) {
    // Built before the checks because both refusals, wrong type and unknown value, give the same
    // list.
    std::string allowed = "must be one of";
    for (const FieldChoice& option : choices) allowed += " \"" + std::string(option.value) + "\",";
    allowed += " \"\"";
    if (value.type != SettingsValue::Type::String) return fail(allowed);
    // An empty text means nothing chosen and passes whatever the choices are.
    bool known = value.text.empty();
    for (const FieldChoice& option : choices) known = known || option.value == value.text;
    if (!known) return fail(allowed);
    into = std::move(value.text);
    return {};
}

Result<> integer(SettingsValue&& value, IntegerRange range, int& into) {
    const std::string reason =
        "must be an integer from " + std::to_string(range.minimum) + " to " + std::to_string(range.maximum);
    if (value.type != SettingsValue::Type::Number) return fail(reason);
    long long number = 0;
    const char* begin = value.text.data();
    const char* end = begin + value.text.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be consumed: 1.5 stops at the point and 1e2 at the e, so both are
    // refused. A number too long for long long sets the error. The bounds are ints, so a number
    // that passes fits the cast below.
    if (error != std::errc() || stop != end || number < range.minimum || number > range.maximum) return fail(reason);
    into = static_cast<int>(number);
    return {};
}

Result<> textList(SettingsValue&& value, std::vector<std::string>& into) {
    if (value.type != SettingsValue::Type::Array) return fail("must be an array of strings");
    const std::shared_ptr<const SettingsRows> rows = rowsOf(std::move(value));
    // Filled apart from the target, so a bad entry halfway leaves the old list whole.
    std::vector<std::string> texts;
    texts.reserve(rows->size());
    // One search for the whole list; only when it finds a line break does each entry get its own
    // search, to name the one at fault.
    const bool mayBreakLines = rowsBreakLines(*rows);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (!SettingsRows::isBare(rows->row(i))) return fail("must be an array of strings");
        // The entry is added before it is read, so on failure the size is its number counted from
        // 1: a bad third text reports "entry 3".
        if (auto read = text(*rows, rows->row(i).front(), texts.emplace_back(), mayBreakLines); !read)
            return fail("entry " + std::to_string(texts.size()) + " " + read.message());
    }
    into = std::move(texts);
    return {};
}

}  // namespace field_reading

}  // namespace quillon

// Builds generated code line by line: applet opening lines, parameter lines in their spellings,
// lines written only for a non-empty value, the closing line, and whole-document templates.
// Every line ends with CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quillon {

// How a parameter line is spelled.
enum class ParamCase {
    Upper,       // <PARAM NAME=N VALUE="v">
    Lower,       // <param name=n value="v">
    LowerValue,  // <PARAM NAME=N value="v">
};

// " NAME=value", the value unquoted.
std::string attribute(std::string_view name, std::string_view value);
// " NAME=\"value\"".
std::string quotedAttribute(std::string_view name, std::string_view value);

class CodeWriter {
public:
    explicit CodeWriter(std::size_t expectedSize = 512) { text_.reserve(expectedSize); }

    // "<APPLET CODE=" + class reference (unquoted) + the attributes as given + ">" CR LF.
    CodeWriter& openApplet(std::string_view classReference, std::initializer_list<std::string_view> attributes);
    CodeWriter& param(std::string_view name, std::string_view value, ParamCase spelling = ParamCase::Upper);
    // The parameter line only for a non-empty value.
    CodeWriter& optionalParam(std::string_view name, std::string_view value, ParamCase spelling = ParamCase::Upper);
    CodeWriter& closeApplet();
    // One line: the text, then CR LF.
    CodeWriter& line(std::string_view text);
    // Template lines, each ended by CR LF.
    CodeWriter& lines(std::initializer_list<std::string_view> templateLines);
    // Text as it stands, no line break added.
    CodeWriter& raw(std::string_view text);

    std::size_t size() const { return text_.size(); }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace quillon

// Builds generated code line by line: applet opening lines, parameter lines in their spellings,
// lines written only for a non-empty value, the closing line, and whole-document templates.
// Every line ends with CR LF.
#pragma once

#include <cassert>
#include <cstddef>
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

// The line a whole page carries first in its head when it holds any character beyond ASCII: the
// page is UTF-8, and a browser told nothing (a page served without a character set, or opened
// from disk) would read it in another encoding. A page of plain ASCII goes without it.
inline constexpr std::string_view Utf8CharsetLine =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">";

// " NAME=value", the value unquoted.
std::string attribute(std::string_view name, std::string_view value);
// " NAME=\"value\"".
std::string quotedAttribute(std::string_view name, std::string_view value);

class CodeWriter {
public:
    // Runs the writing steps twice: first counting the bytes they write, then writing them into a
    // text reserved at exactly that size. Code of any length is thus built in one allocation, with
    // no regrowth and no copy, whichever fields the steps use. The steps must write the same both
    // times, so anything they derive from the settings is best worked out before.
    template <class Steps>
    static std::string build(Steps&& steps) {
        CodeWriter counter{Counting{}};
        steps(counter);
        CodeWriter writer(counter.size());
        steps(writer);
        // Steps that wrote other than they counted would make the text regrow, or leave room unused.
        assert(writer.size() == counter.size() && "the writing pass wrote other than the counting pass");
        return writer.take();
    }

    // "<APPLET CODE=" + class reference (unquoted) + the attributes as given + ">" CR LF.
    CodeWriter& openApplet(std::string_view classReference, std::initializer_list<std::string_view> attributes);
    CodeWriter& param(std::string_view name, std::string_view value, ParamCase spelling = ParamCase::Upper);
    // A parameter line whose value is the parts one after another: a value made of long fields
    // is written straight into the code, never put together in a text of its own first.
    CodeWriter& param(std::string_view name, std::initializer_list<std::string_view> valueParts,
                      ParamCase spelling = ParamCase::Upper);
    // A parameter line whose value is `count` entries separated by "|", entry(i) giving each (a
    // text): a long list goes straight into the code, never joined in a text of its own first.
    template <class Entry>
    CodeWriter& paramJoined(std::string_view name, std::size_t count, Entry&& entry,
                            ParamCase spelling = ParamCase::Upper) {
        openParam(name, spelling);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) put('|');
            put(std::string_view(entry(i)));
        }
        return closeParam();
    }
    // The same line for `count` entries that are all `entry`: written once, then copied in blocks
    // that double, at the speed of memory (a column of a million placeholders).
    CodeWriter& paramRepeated(std::string_view name, std::size_t count, std::string_view entry,
                              ParamCase spelling = ParamCase::Upper);
    // The parameter line only for a non-empty value.
    CodeWriter& optionalParam(std::string_view name, std::string_view value, ParamCase spelling = ParamCase::Upper);
    CodeWriter& closeApplet();
    // One line: the text, then CR LF.
    CodeWriter& line(std::string_view text);
    // One line made of the parts one after another, then CR LF.
    CodeWriter& line(std::initializer_list<std::string_view> parts);
    // Template lines, each ended by CR LF.
    CodeWriter& lines(std::initializer_list<std::string_view> templateLines);
    // Text as it stands, no line break added.
    CodeWriter& raw(std::string_view text);

    std::size_t size() const { return counting_ ? counted_ : text_.size(); }
    std::string take() { return std::move(text_); }

private:
    struct Counting {};
    explicit CodeWriter(Counting) : counting_(true) {}
    explicit CodeWriter(std::size_t size) { text_.reserve(size); }

    void openParam(std::string_view name, ParamCase spelling);
    CodeWriter& closeParam();

    void put(std::string_view text) {
        if (counting_) counted_ += text.size();
        else text_ += text;
    }
    void put(char c) {
        if (counting_) ++counted_;
        else text_ += c;
    }

    std::string text_;
    bool counting_ = false;
    std::size_t counted_ = 0;
};

}  // namespace quillon

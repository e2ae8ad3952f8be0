/*
 * Writes applet tags, parameter lines and template lines through put, which either counts bytes or
 * appends them, depending on counting_. CodeWriter::build runs the same steps in both modes, so
 * whatever adds to text_ directly must add the same number to counted_ when counting. Parameter
 * lines share openParam and closeParam, which write the parts around the value; values go in as
 * given, without escaping.
 */
#include "core/codegen/code_writer.h"

#include <algorithm>

#include "core/codegen/applet_tag.h"

namespace quillon {

std::string attribute(std::string_view name, std::string_view value) {
    std::string text;
    text.reserve(name.size() + value.size() + 2);
    text += ' ';
    text += name;
    text += '=';
    text += value;
    return text;
}

std::string quotedAttribute(std::string_view name, std::string_view value) {
    std::string text;
    text.reserve(name.size() + value.size() + 4);
    text += ' ';
    text += name;
    text += "=\"";
    text += value;
    text += '"';
    return text;
}

CodeWriter& CodeWriter::openApplet(std::string_view classReference,
                                   std::initializer_list<std::string_view> attributes) {
    put("<APPLET CODE=");
    put(classReference);
    for (std::string_view attribute : attributes) put(attribute);
    put('>');
    put(CRLF);
    return *this;
}

CodeWriter& CodeWriter::param(std::string_view name, std::string_view value, ParamCase spelling) {
    // The braces select the overload for value parts; a bare value would call this function again.
    return param(name, {value}, spelling);
}

void CodeWriter::openParam(std::string_view name, ParamCase spelling) {
    switch (spelling) {
    case ParamCase::Upper: put("<PARAM NAME="); break;
    case ParamCase::Lower: put("<param name="); break;
    case ParamCase::LowerValue: put("<PARAM NAME="); break;
    }
    put(name);
    // LowerValue differs from Upper only here, in the spelling of the word before the value.
    put(spelling == ParamCase::Upper ? " VALUE=\"" : " value=\"");
}

CodeWriter& CodeWriter::closeParam() {
    put("\">");
    put(CRLF);
    return *this;
}

CodeWriter& CodeWriter::param(std::string_view name, std::initializer_list<std::string_view> valueParts,
                              ParamCase spelling) {
    openParam(name, spelling);
    for (std::string_view part : valueParts) put(part);
    return closeParam();
}

CodeWriter& CodeWriter::paramRepeated(std::string_view name, std::size_t count, std::string_view entry,
                                      ParamCase spelling) {
    openParam(name, spelling);
    if (count > 0 && counting_) {
        // Counts what the other branch writes: 3 entries of "ab" take 3 * 3 - 1 = 8 bytes, as in
        // "ab|ab|ab". A count of 0 must stay out, because the subtraction would wrap.
        counted_ += count * (entry.size() + 1) - 1;
    } else if (count > 0) {
        const std::size_t start = text_.size();
        text_ += entry;
        // The entries written so far, "|" between them, are copied after them with one more "|".
        for (std::size_t written = 1; written < count;) {
            // With count 5 the entries written go 1, 2, 4, 5: the last block is cut to the one
            // still missing.
            const std::size_t more = std::min(written, count - written);
            text_ += '|';
            text_.append(text_.data() + start, more * (entry.size() + 1) - 1);
            written += more;
        }
    }
    return closeParam();
}

CodeWriter& CodeWriter::optionalParam(std::string_view name, std::string_view value, ParamCase spelling) {
    if (!value.empty()) param(name, value, spelling);
    return *this;
}

CodeWriter& CodeWriter::closeApplet() {
    // Nothing is added after the constant, so any line break has to be part of it.
    put(AppletCloseLine);
    return *this;
}

CodeWriter& CodeWriter::line(std::string_view text) { return line({text}); }

CodeWriter& CodeWriter::line(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) put(part);
    put(CRLF);
    return *this;
}

CodeWriter& CodeWriter::lines(std::initializer_list<std::string_view> templateLines) {
    for (std::string_view text : templateLines) line(text);
    return *this;
}

CodeWriter& CodeWriter::raw(std::string_view text) {
    put(text);
    return *this;
}

}  // namespace quillon

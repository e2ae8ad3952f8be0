#include "core/codegen/code_writer.h"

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

CodeWriter& CodeWriter::openApplet(std::string_view classReference, std::initializer_list<std::string_view> attributes) {
    text_ += "<APPLET CODE=";
    text_ += classReference;
    for (std::string_view attribute : attributes) text_ += attribute;
    text_ += '>';
    text_ += CRLF;
    return *this;
}

CodeWriter& CodeWriter::param(std::string_view name, std::string_view value, ParamCase spelling) {
    switch (spelling) {
    case ParamCase::Upper: text_ += "<PARAM NAME="; break;
    case ParamCase::Lower: text_ += "<param name="; break;
    case ParamCase::LowerValue: text_ += "<PARAM NAME="; break;
    }
    text_ += name;
    text_ += spelling == ParamCase::Upper ? " VALUE=\"" : " value=\"";
    text_ += value;
    text_ += "\">";
    text_ += CRLF;
    return *this;
}

CodeWriter& CodeWriter::optionalParam(std::string_view name, std::string_view value, ParamCase spelling) {
    if (!value.empty()) param(name, value, spelling);
    return *this;
}

CodeWriter& CodeWriter::closeApplet() {
    text_ += AppletCloseLine;
    return *this;
}

CodeWriter& CodeWriter::line(std::string_view text) {
    text_ += text;
    text_ += CRLF;
    return *this;
}

CodeWriter& CodeWriter::lines(std::initializer_list<std::string_view> templateLines) {
    for (std::string_view text : templateLines) line(text);
    return *this;
}

CodeWriter& CodeWriter::raw(std::string_view text) {
    text_ += text;
    return *this;
}

}  // namespace quillon

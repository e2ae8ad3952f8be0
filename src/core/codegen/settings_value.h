// Settings as they arrive from outside a window (quillon-gen's JSON settings files): a small
// tree of values that the field tables read into a settings record.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillon {

struct SettingsValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    // Declared here and defaulted below the struct: the members hold the struct itself, and some
    // compilers (clang with libstdc++) cannot settle an implicit constructor before it is complete.
    SettingsValue();

    Type type = Type::Null;
    bool boolean = false;
    // A String's text; a Number's literal exactly as written ("125", "1e999").
    std::string text;
    std::vector<SettingsValue> items;                            // Array
    std::vector<std::pair<std::string, SettingsValue>> members;  // Object, in their order

    static SettingsValue string(std::string text) {
        SettingsValue value;
        value.type = Type::String;
        value.text = std::move(text);
        return value;
    }
    static SettingsValue object() {
        SettingsValue value;
        value.type = Type::Object;
        return value;
    }
};

inline SettingsValue::SettingsValue() = default;

}  // namespace quillon

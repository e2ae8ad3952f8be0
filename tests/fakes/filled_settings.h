// Settings from outside a window with every text field holding a long text, and whatever more
// each kind's Done needs to write code (images, a picked effect, confirmed applet properties).
// Each text starts with a digit so that number checks and sizes accept it.
#pragma once

#include <string>
#include <string_view>

#include "core/editor/editor.h"

namespace quillon::testing {

inline std::string longText(std::size_t size) { return size == 0 ? std::string() : "7" + std::string(size - 1, 'x'); }

inline SettingsValue filledSettings(const EditorKind& editor, std::size_t size) {
    SettingsValue settings = SettingsValue::object();
    const auto add = [&](std::string key, SettingsValue value) {
        settings.members.emplace_back(std::move(key), std::move(value));
    };
    const auto texts = [&](int count) {
        SettingsValue list;
        list.type = SettingsValue::Type::Array;
        for (int i = 0; i < count; ++i) list.items.push_back(SettingsValue::string(longText(size)));
        return list;
    };
    for (const FieldInfo& field : editor.fieldList())
        if (field.shape == "text" || field.shape == "text, several lines")
            add(field.key, SettingsValue::string(longText(size)));

    const std::string_view kind = editor.cliName;
    if (kind == "animation" || kind == "animation-wizard" || kind == "billboard") add("images", texts(3));
    if (kind == "image-effects") add("effect", SettingsValue::string("Image Fade"));
    if (kind == "button") {
        SettingsValue props = SettingsValue::object();
        for (const char* key : {"width", "height", "fontName", "fontSize", "backgroundColor"})
            props.members.emplace_back(key, SettingsValue::string(longText(size)));
        add("appletProps", std::move(props));
    }
    return settings;
}

}  // namespace quillon::testing

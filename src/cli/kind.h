// One kind of quillon-gen: its fields, named as the settings record's fields, and how a settings
// object becomes code. Each kind is a settings record with a table of field bindings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/codegen/build_result.h"

namespace quillon::cli {

enum class FieldType { Text, Flag };

struct FieldInfo {
    std::string name;
    FieldType type;
};

// What a kind gives: the generator's result and, on success, the notice the window shows.
struct Generated {
    BuildResult built;
    std::string notice;
};

// A settings value that cannot be used: the field and the reason, for the one-line usage error.
struct UsageError {
    std::string message;
};

struct Kind {
    std::string name;
    std::string description;
    std::vector<FieldInfo> fields;
    // Maps a JSON object onto the settings and generates; a usage error for a field that does
    // not fit.
    std::function<std::variant<Generated, UsageError>(const nlohmann::json& settings)> run;
};

template <class Settings>
struct FieldBinding {
    std::string_view name;
    std::variant<std::string Settings::*, bool Settings::*> member;
};

// Builds a kind from a settings record: absent fields keep the values of `initial` (the window's
// values when it opens); `generate` checks and builds.
template <class Settings>
Kind makeKind(std::string name, std::string description, std::vector<FieldBinding<Settings>> bindings,
              Settings initial, std::function<Generated(const Settings&)> generate) {
    Kind kind;
    kind.name = std::move(name);
    kind.description = std::move(description);
    for (const auto& binding : bindings)
        kind.fields.push_back({std::string(binding.name),
                               std::holds_alternative<bool Settings::*>(binding.member) ? FieldType::Flag
                                                                                         : FieldType::Text});
    kind.run = [bindings, initial, generate](const nlohmann::json& object) -> std::variant<Generated, UsageError> {
        Settings settings = initial;
        for (const auto& [key, value] : object.items()) {
            const FieldBinding<Settings>* binding = nullptr;
            for (const auto& candidate : bindings)
                if (candidate.name == key) binding = &candidate;
            if (!binding) return UsageError{"unknown field '" + key + "'"};
            if (const auto text = std::get_if<std::string Settings::*>(&binding->member)) {
                if (!value.is_string()) return UsageError{"field '" + key + "' must be a string"};
                settings.*(*text) = value.template get<std::string>();
            } else {
                if (!value.is_boolean()) return UsageError{"field '" + key + "' must be true or false"};
                settings.*(std::get<bool Settings::*>(binding->member)) = value.template get<bool>();
            }
        }
        return generate(settings);
    };
    return kind;
}

// Every kind quillon-gen knows, in the order --list shows them.
const std::vector<Kind>& allKinds();

}  // namespace quillon::cli

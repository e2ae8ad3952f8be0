#include "cli/settings_json.h"

#include <nlohmann/json.hpp>

namespace quillon::cli {

namespace {

struct TooDeep {};

SettingsValue toSettings(nlohmann::json&& json) {
    SettingsValue value;
    switch (json.type()) {
    case nlohmann::json::value_t::boolean:
        value.type = SettingsValue::Type::Boolean;
        value.boolean = json.get<bool>();
        break;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        value.type = SettingsValue::Type::Number;
        value.text = json.dump();
        break;
    case nlohmann::json::value_t::string:
        value.type = SettingsValue::Type::String;
        value.text = std::move(json.get_ref<std::string&>());
        break;
    case nlohmann::json::value_t::array:
        value.type = SettingsValue::Type::Array;
        for (auto& item : json) value.items.push_back(toSettings(std::move(item)));
        break;
    case nlohmann::json::value_t::object:
        value.type = SettingsValue::Type::Object;
        for (auto& [key, item] : json.items()) value.members.emplace_back(key, toSettings(std::move(item)));
        break;
    default: break;
    }
    return value;
}

}  // namespace

std::variant<SettingsValue, std::string> parseSettings(std::string_view text) {
    try {
        nlohmann::json json = nlohmann::json::parse(
            text.begin(), text.end(), [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                if (depth > MaxSettingsDepth) throw TooDeep{};
                return true;
            });
        return toSettings(std::move(json));
    } catch (const TooDeep&) {
        return "nested deeper than " + std::to_string(MaxSettingsDepth) + " levels";
    } catch (const nlohmann::json::exception& error) {
        std::string reason = error.what();
        if (const auto at = reason.find("parse error"); at != std::string::npos) reason = reason.substr(at);
        return reason;
    }
}

}  // namespace quillon::cli

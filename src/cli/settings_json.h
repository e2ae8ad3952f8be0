// Reads a JSON settings text into the settings tree the field tables read.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/codegen/settings_value.h"

namespace quillon::cli {

// Deeper nesting than any kind's settings need (rows of texts, a nested record) plus a margin.
inline constexpr int MaxSettingsDepth = 32;

// The settings, or the reason they cannot be read ("line 3, column 7: ...").
std::variant<SettingsValue, std::string> parseSettings(std::string_view json);

}  // namespace quillon::cli

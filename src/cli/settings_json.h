// Reads a JSON settings text into the settings tree the field tables read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/codegen/settings_value.h"

namespace quillon::cli {

// Deeper nesting than any kind's settings need (rows of texts, a nested record) plus a margin.
inline constexpr int MaxSettingsDepth = 32;

// Bytes of readable memory the parser may touch past the end of the text: a buffer handed to
// parseSettings must have at least this much capacity beyond the text.
std::size_t settingsPadding();

// The settings, or the reason they cannot be read ("line 3, column 7: ..."). The text's buffer
// must hold settingsPadding() more bytes than the text (their values do not matter).
std::variant<SettingsValue, std::string> parseSettings(std::string_view paddedText);

}  // namespace quillon::cli

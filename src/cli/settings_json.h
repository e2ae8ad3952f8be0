// Reads a JSON settings text into the settings tree the field tables read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/base/result.h"
#include "core/codegen/settings_value.h"

namespace quillon::cli {

// Deeper nesting than any kind's settings need (rows of texts, a nested record) plus a margin.
inline constexpr int MaxSettingsDepth = 32;
// More entries in one list, or fields in one object, than any author gives (an animation of a
// hundred thousand rows is well within): longer ones are refused while they are read.
inline constexpr std::size_t MaxListEntries = 1'000'000;
// Entries in all the settings' lists and objects together: a million animation rows of five
// fields each are within, and so is what the settings tree holds.
inline constexpr std::size_t MaxSettingsEntries = 8'000'000;

// Bytes of readable memory the parser may touch past the end of the text: a buffer handed to
// parseSettings must have at least this much capacity beyond the text.
std::size_t settingsPadding();

// The settings, or fails with the reason they cannot be read ("line 3, column 7: ..."). The text's buffer
// must hold settingsPadding() more bytes than the text (their values do not matter). A key given
// twice in one object keeps its first place and its last value. A text whose value is not an
// object gives an empty value of its type, unread.
// With CompactRows, a list of rows (objects of strings, or strings) is held
// as SettingsRows instead of a value per entry.
enum class SettingsShape { Tree, CompactRows };
Result<SettingsValue> parseSettings(std::string_view paddedText, SettingsShape shape = SettingsShape::Tree);

}  // namespace quillon::cli

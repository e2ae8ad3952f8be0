// Replacing a file as a whole: a reader sees the old content or the new, never a part.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// Writes the bytes to a temporary file beside the target, flushes it and renames it over the
// target. Returns the reason ("Permission denied") when that fails; the target is then untouched
// and no temporary file is left behind.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace quillon

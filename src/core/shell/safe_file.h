// Replacing a file as a whole: a reader sees the old content or the new, never a part, and a
// failure anywhere leaves the old file as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// Why a save failed: the file and the reason ("Permission denied", "No space left on device").
struct SaveError {
    std::string file;
    std::string reason;
    // "The file could not be saved: <file>: <reason>" style one-liner for messages.
    std::string describe() const { return file + ": " + reason; }
};

// Writes the bytes to a new temporary file beside the target (created exclusively, with an
// unpredictable name), flushes it to the disk, gives it the target's permissions and renames it
// over the target. On failure the temporary file is removed and the target is untouched.
std::optional<SaveError> saveFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace quillon

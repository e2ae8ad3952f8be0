// Replacing a file as a whole: a reader sees the old content or the new, never a part, and a
// failure anywhere leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/text/text.h"

namespace quillon {

class MessageBox;

// Why a save failed: the file and the reason ("Permission denied", "No space left on device").
struct SaveError {
    enum class Kind {
        System,      // the system refused a step; `reason` is its word for it
        ReadOnly,    // the file exists and its permissions forbid writing it (SaveOptions)
        NotRegular,  // the name is a device, a FIFO, a socket or a folder: nothing was touched
    };
    std::string file;
    std::string reason;
    Kind kind = Kind::System;
    // "The file could not be saved: <file>: <reason>" style one-liner for messages.
    std::string describe() const { return quotedName(file) + ": " + reason; }
};

// A save that succeeded, or why it failed.
using SaveResult = Result<void, SaveError>;

struct SaveOptions {
    // A file whose permissions forbid writing it is refused (Kind::ReadOnly) unless the user
    // agreed to replace it; it keeps its permissions either way.
    bool replaceReadOnly = false;
    // Writes into an unnamed file that is linked in when whole (where the system offers it), so a
    // save killed during the write leaves nothing behind. Off: a named temporary file, removed on
    // SIGTERM, SIGINT, SIGHUP and SIGQUIT.
    bool unnamedTemporary = true;
};

// Saves the bytes under the target's name. A symbolic link is followed (through any chain of
// links) and the file it leads to is replaced beside itself; the link stays. A name that is not a
// regular file is refused untouched. The bytes go to a new temporary file in the same folder,
// created with the target's permissions (0600 for a new file until its bytes are in) and, where
// the process may, its owner and group, before the first byte is written; the file is flushed to
// the disk, renamed over the target, and the folder flushed. On failure the target is untouched
// and no temporary file is left. A save first removes what earlier saves of the same file left
// (removeSaveLeftovers).
//
// Where the new file could not have the target's owner or group, or the target has other names
// (hard links), the target is written in place instead: a copy of its old content is made and
// flushed beside it ("name.<16 hex digits>.bak", the saving user's alone), the new bytes are
// written over the file and flushed, and the copy is removed. If that write fails the old content
// is put back and the copy removed; should even that fail, the copy stays and the reason ends with
// "; the old content is kept in <copy>". Readers may see a part-written file meanwhile. A file
// the process may not write (a read-only file the user agreed to replace) is replaced as above.
SaveResult saveFile(const std::filesystem::path& target, std::string_view bytes, const SaveOptions& options = {});

// A save stopped by SIGKILL between the link of its finished file and the rename (or at any
// point where the system has no unnamed files) leaves "name.<16 hex digits>.tmp" beside the file.
// Removes those of this file: plain files of exactly that name pattern with one link, owned by
// this user (or, for root, by the file's owner), changed before this call and not locked by a
// save still running. Whatever else lies beside the file stays.
void removeSaveLeftovers(const std::filesystem::path& target);

// The reason of a read-only refusal.
inline constexpr std::string_view ReadOnlyReason = "The file is read-only";

// What the user is asked before a read-only file is replaced.
std::string replaceReadOnlyQuestion(std::string_view path);

// A save the user made in a window: a read-only file is replaced only when the user answers Yes
// to replaceReadOnlyQuestion (asked with `title`); another answer gives the ReadOnly refusal.
SaveResult saveFileAsking(const std::filesystem::path& target, std::string_view bytes, MessageBox& messages,
                          std::string_view title);

}  // namespace quillon

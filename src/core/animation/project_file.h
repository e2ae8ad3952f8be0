// The animation project file: one line of eight double-quoted fields (width, height, loop text
// and the five joined columns), written as UTF-8 and read back with the tolerant rules below.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/animation.h"
#include "core/desktop/services.h"
#include "core/files/safe_file.h"

namespace quillon {

// The reader takes at most this many rows; the writer has no limit.
inline constexpr std::size_t MaxProjectImages = 31;
inline constexpr std::size_t ProjectFieldCount = 8;
inline constexpr std::size_t PlainProjectFields = 3;  // width, height, loop text

// The filter of every project file dialog; the second entry is preselected.
inline constexpr std::string_view AnimationProjectFilter = "All Files (*.*)|*.*|Quillon Animation (*.qla)|*.qla";
inline constexpr int AnimationProjectFilterIndex = 2;

// The record's bytes: the eight fields each between double quotes, separated by commas, then
// CR LF. Nothing is escaped or trimmed.
std::string animationProjectRecord(const AnimationSettings& settings, const AnimationColumns& columns);

// Writes the record through a safe save: on failure why (a read-only file is refused unless the
// options allow it) and any earlier file of that name stays whole.
SaveResult writeAnimationProject(const std::filesystem::path& path, const AnimationSettings& settings,
                                 const AnimationColumns& columns, const SaveOptions& options = {});
// The same, joining the settings' rows first.
SaveResult writeAnimationProject(const std::filesystem::path& path, const AnimationSettings& settings,
                                 const SaveOptions& options = {});

// What a project file gives the editor.
struct AnimationProject {
    std::string width;
    std::string height;
    std::string loops;
    AnimationImages images;       // at most MaxProjectImages rows, at least one
    std::size_t rowsLeftOut = 0;  // rows of the file past MaxProjectImages

    friend bool operator==(const AnimationProject&, const AnimationProject&) = default;
};

// Reading rules: fields are separated by commas; a field that begins with a double quote (after
// any leading spaces) runs to the next double quote, an unquoted field to the next comma or line
// end without its outer spaces; a line end also ends a field and reading goes on in the next
// line; fields missing at the end of the file are empty. Reading stops after the eighth field.
// Fields 4 to 8 are split at every "|"; field 4 gives the number of rows, shorter columns are
// padded with empty entries, surplus entries are ignored.
//
// A text (a field, or an entry of fields 4 to 8) is at most MaxProjectTextBytes long, and the
// record at most MaxProjectRecordBytes: what holds a longer text, or has not ended its eighth
// field by then, is no project, and reading stops there.
inline constexpr std::size_t MaxProjectTextBytes = 32 * 1024;
// The longest record of 31 rows: a byte order mark, eight quoted texts of the longest length, the
// bars between 31 entries in each of the five columns, the commas and the line end.
inline constexpr std::size_t MaxProjectRecordBytes =
    3 + (PlainProjectFields + 5 * MaxProjectImages) * MaxProjectTextBytes + ProjectFieldCount * 2 + 5 * 30 + 7 + 2;

// What reading gives: the project, or fails with the reason there is none ("No such file or
// directory", NotAProjectReason).
using ProjectReadResult = Result<AnimationProject>;
inline constexpr std::string_view NotAProjectReason = "not an animation project";

// The project held in bytes. A UTF-16 text (with its byte order mark) is read as such; otherwise
// valid UTF-8 is taken as it is and anything else as Windows-1252.
ProjectReadResult animationProjectFromBytes(std::string_view bytes);

// Reads a project file in pieces, stopping once the record is read or the bytes are plainly not a
// project. Only a regular file is read (a device, a FIFO or a folder is refused unread). What a
// stopped save of the file left beside it is removed first (removeSaveLeftovers).
ProjectReadResult readAnimationProjectFile(const std::filesystem::path& path);

// Puts what a project gives into the editor's settings: width, height, loop text and the rows
// (replacing every row). The background colour stays.
void applyAnimationProject(const AnimationProject& project, AnimationSettings& settings);

// Messages for the author, each naming the file.
std::string projectOpenFailureMessage(std::string_view path, std::string_view reason);
std::string projectSaveFailureMessage(std::string_view path, std::string_view reason);
std::string projectRowsLeftOutMessage(std::string_view path, std::size_t rowsLeftOut);

// For quillon-gen: a one-line usage error naming the file.
std::string projectOpenUsageError(std::string_view path, std::string_view reason);
std::string projectSaveUsageError(std::string_view path, std::string_view reason);

// What a saved project cannot give back as it is: a double quote in any text (it ends the quoted
// field), "|" in an entry (it splits the entry, so later entries move a row), and texts longer
// than MaxProjectTextBytes (cut on opening). The message names each row and column, or the width,
// height or loop text; none when all is kept. With separatorsTold, quotes and bars in the rows are
// left out (Done has just named them).
std::optional<std::string> projectKeepWarning(const AnimationSettings& settings, bool separatorsTold = false);

enum class SaveOutcome { Saved, Cancelled, Failed };

// Shows the save dialog (empty file name, the filter, its second entry preselected) and writes the
// project to the chosen path. A cancelled dialog stays silent; a read-only file is replaced only
// when the author answers Yes to the question (titled with `caption`), and any other answer counts
// as a cancel; a failed write shows a message naming the file and the reason. Callers treat Failed
// as they treat Cancelled.
SaveOutcome saveAnimationAs(const AnimationSettings& settings, const Services& services, DialogObject& dialog,
                            std::string_view caption, std::string_view filter = AnimationProjectFilter);

// File Open without the window: shows the open dialog, reads the chosen file (with the busy
// pointer) and puts it into the settings. A cancelled dialog changes nothing; a file that cannot
// be read shows a message and changes nothing; more rows than MaxProjectImages are taken up to the
// limit and the author is told how many were left out. True when the settings took the project.
bool openAnimationProject(AnimationSettings& settings, const Services& services, DialogObject& dialog);

}  // namespace quillon

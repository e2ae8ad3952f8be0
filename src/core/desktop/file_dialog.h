// What the open and save file dialogs show, whatever draws them: the entries of a filter text and
// the files each lists, the extension a typed name gets, and the folder and name they open with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/desktop/services.h"

namespace quillon {

// One entry of a filter text ("description|pattern|description|pattern...").
struct FileFilterEntry {
    std::string caption;                // as the filter text writes it: "Quillon Animation (*.qla)"
    std::vector<std::string> patterns;  // "*.qla"; several are separated by ";" in the filter text
    // The "*.exe" entry: programs here have no ".exe" ending, so it lists the files the user may
    // run, under the caption "Programs".
    bool programs = false;

    bool operator==(const FileFilterEntry&) const = default;
};

inline constexpr std::string_view ProgramsCaption = "Programs";

std::vector<FileFilterEntry> fileFilterEntries(std::string_view filter);

// Whether the entry lists a file (folders are always listed): a pattern matches the whole name
// regardless of letter case, "*" standing for any run of characters and "?" for one, and "*.*"
// for every name, with or without an extension. The programs entry lists the files the user may run.
bool filterListsFile(const FileFilterEntry& entry, std::string_view name, bool executable);

// The extension that a typed name without one gets when the entry is chosen in a save dialog:
// "qla" for an entry whose one pattern is "*.qla"; none for "*.*", several patterns or programs.
std::string defaultExtension(const FileFilterEntry& entry);

// What a file dialog opens with.
struct FileDialogStart {
    std::string folder;  // the file name's own folder, else the last chosen file's; empty before any choice
    std::string name;    // the last chosen file's name, to be selected so that typing replaces it
};
FileDialogStart fileDialogStart(const DialogObject& dialog);

// Remembers the author's choice: the file, and its folder for the next opening.
void rememberChosenFile(DialogObject& dialog, std::string path);

}  // namespace quillon

/*
 * Runs the open dialog and reduces the chosen path to a lower-case file name without folders;
 * cancelling gives no value.
 */
#include "core/codegen/browse.h"

#include "core/text/text.h"

namespace quillon {

std::optional<std::string> browseForFile(std::string_view filter, DialogObject& dialog, DialogService& dialogs,
                                         RememberFile remember) {
    dialog.filter = std::string(filter);
    dialog.filterIndex = 2;
    dialog.title = "Browse...";
    dialog.cancelError = true;
    const bool chosen = dialogs.showOpen(dialog);
    // Copied before the name may be cleared, since the result is still needed afterwards.
    const std::string path = dialog.fileName;
    if (remember == RememberFile::Forget) dialog.fileName.clear();
    if (!chosen) return std::nullopt;
    return bareFileName(path);
}

std::string bareFileName(std::string_view path) {
    const auto separator = path.find_last_of("\\/");
    // Without a separator a drive prefix is dropped: "C:Photo.gif" gives "photo.gif".
    const auto afterDrive = separator == std::string_view::npos && path.size() >= 2 && path[1] == ':' ? 2 : 0;
    return lowerCase(separator == std::string_view::npos ? path.substr(afterDrive) : path.substr(separator + 1));
}

}  // namespace quillon

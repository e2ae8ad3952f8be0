// The "&Browse..." buttons beside file name fields: pick an image or sound file and keep its
// bare, lower-case name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/desktop/services.h"

namespace quillon {

// Whether the dialog object keeps the chosen path for the next Browse, or forgets it once the
// dialog has closed so the next Browse opens with an empty file name box.
enum class RememberFile { Keep, Forget };

// Shows the open-file dialog with `filter` (its second entry preselected) and the title
// "Browse...". Returns the new text of the file name field, or none when the author cancelled:
// the field then keeps its text.
std::optional<std::string> browseForFile(std::string_view filter, DialogObject& dialog, DialogService& dialogs,
                                         RememberFile remember = RememberFile::Keep);

// The file's name without drive and folders ("\" and "/" both separate), in lower case.
std::string bareFileName(std::string_view path);

}  // namespace quillon

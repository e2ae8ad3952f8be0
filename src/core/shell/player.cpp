/*
 * Saves a copy of the player script where the author chooses and reports the outcome.
 * savePlayerCopy sets up the dialog, writes the script once a name is picked, and takes its
 * closing message from one of the two builders above it.
 */
#include "core/shell/player.h"

#include <filesystem>

#include "core/codegen/applet_tag.h"
#include "core/shell/browser_preview.h"
#include "core/files/safe_file.h"

namespace quillon {

std::string playerSavedMessage(std::string_view savedPath) {
    // Only the last path component goes into the script tag, so "/site/js/quillon-player.js" gives
    // src="quillon-player.js", which resolves only from a page in the same folder.
    const std::string name = std::filesystem::path(savedPath).filename().string();
    std::string message = "The Quillon player was saved as:";
    message += CRLF;
    message += savedPath;
    message += CRLF;
    message += CRLF;
    message += "Keep it in the folder of your page and add this line to the page, once:";
    message += CRLF;
    message += "<script src=\"";
    message += name;
    message += "\"></script>";
    return message;
}

std::string playerNotSavedMessage(std::string_view path, std::string_view reason) {
    return fileFailureMessage("The Quillon player could not be saved:", path, reason);
}

bool savePlayerCopy(DialogService& dialogs, DialogObject& dialog, MessageBox& messages) {
    dialog.filter = PlayerFileFilter;
    dialog.filterIndex = 1;
    dialog.title = SavePlayerTitle;
    dialog.cancelError = true;
    // A page loads the player by its usual name: offer that name again in the last folder.
    const std::filesystem::path last(dialog.fileName);
    // A last name of "/site/old.js" becomes "/site/quillon-player.js"; with no last name, the bare
    // script name is offered.
    dialog.fileName =
        (dialog.fileName.empty() ? std::filesystem::path(PlayerScriptName) : last.parent_path() / PlayerScriptName)
            .string();
    // Cancelling ends here without a message, before anything is written.
    if (!dialogs.showSave(dialog)) return false;
    if (const auto saved = saveFileAsking(dialog.fileName, playerScript(), messages, SavePlayerTitle); !saved) {
        // Not replacing a read-only file is the user's own answer, not a failure to tell.
        if (saved.error().kind != SaveError::Kind::ReadOnly)
            messages.show(playerNotSavedMessage(dialog.fileName, saved.error().reason));
        return false;
    }
    messages.show(playerSavedMessage(dialog.fileName));
    return true;
}

}  // namespace quillon

// The Quillon player: the script that shows our applets and pages in browsers that no longer run
// applets. The program and quillon-gen carry it byte for byte as it is in player/.
#pragma once

#include <string>
#include <string_view>

#include "core/desktop/services.h"

namespace quillon {

inline constexpr std::string_view PlayerScriptName = "quillon-player.js";
// The one line a page needs, before the code it serves.
inline constexpr std::string_view PlayerScriptLine = "<script src=\"quillon-player.js\"></script>";

inline constexpr std::string_view PlayerFileFilter = "JavaScript Files (*.js)|*.js|All Files (*.*)|*.*";
inline constexpr std::string_view SavePlayerTitle = "Save Quillon Player As...";

// The script's text.
std::string_view playerScript();

// The message after a copy of the player was saved: the line that loads it from the page's folder.
std::string playerSavedMessage(std::string_view savedPath);

// The message when a copy could not be saved.
std::string playerNotSavedMessage(std::string_view path, std::string_view reason);

// Asks where to save a copy of the player (in the folder of the last copy, as quillon-player.js)
// and saves it there, telling the author the line to add or why it could not be saved. Returns
// whether a copy was saved.
bool savePlayerCopy(DialogService& dialogs, DialogObject& dialog, MessageBox& messages);

}  // namespace quillon

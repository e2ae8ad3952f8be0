// The preferences window's logic: shows and changes the browser and HTML editor paths and whether
// the preview uses the Quillon player.
#pragma once

#include <string>
#include <string_view>

#include "core/shell/shell.h"

namespace quillon {

inline constexpr std::string_view BrowseForBrowserTitle = "Browse For Browser...";
inline constexpr std::string_view BrowseForHtmlEditorTitle = "Browse For HTML Editor...";

class PreferencesForm {
public:
    // Loads both fields from the stored settings ("c:\" for one that is not stored).
    explicit PreferencesForm(Shell& shell);

    std::string browser;     // Text4
    std::string htmlEditor;  // Text1
    bool previewPlayer;      // Check1: the preview shows the effects with the Quillon player
    bool liveView;           // Check2: the live view beside the editors

    // The Browse buttons: the field becomes the chosen path, or empty when the author cancelled.
    void browseForBrowser();
    void browseForHtmlEditor();

    // OK: stores each path that is not empty, as typed, and the two check boxes.
    void store() const;

private:
    std::string browseFor(std::string_view title);

    Shell& shell_;
};

}  // namespace quillon

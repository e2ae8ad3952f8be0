// The paths of the two outside programs and the preview's use of the player, kept in the per-user
// settings store.
#pragma once

#include <string>
#include <string_view>

#include "core/desktop/services.h"

namespace quillon {

inline constexpr std::string_view AppsSection = "Apps";
inline constexpr std::string_view BrowserKey = "Browser";
inline constexpr std::string_view HtmlEditorKey = "HTMLEditor";
// Whether the browser preview shows the effects with the Quillon player: "1" or "0".
inline constexpr std::string_view PreviewPlayerKey = "PreviewPlayer";
// What every read gives when nothing is stored; a stored value equal to it still counts as unset.
inline constexpr std::string_view UnsetProgramPath = "c:\\";

class ProgramSettings {
public:
    explicit ProgramSettings(SettingsStore& store) : store_(store) {}

    std::string browser() const { return store_.read(AppsSection, BrowserKey, UnsetProgramPath); }
    std::string htmlEditor() const { return store_.read(AppsSection, HtmlEditorKey, UnsetProgramPath); }
    void setBrowser(std::string_view path) { store_.write(AppsSection, BrowserKey, path); }
    void setHtmlEditor(std::string_view path) { store_.write(AppsSection, HtmlEditorKey, path); }
    // On unless switched off.
    bool previewPlayer() const { return store_.read(AppsSection, PreviewPlayerKey, "1") != "0"; }
    void setPreviewPlayer(bool on) { store_.write(AppsSection, PreviewPlayerKey, on ? "1" : "0"); }

    // Neither empty nor "c:\".
    static bool isSet(std::string_view path) { return !path.empty() && path != UnsetProgramPath; }

private:
    SettingsStore& store_;
};

}  // namespace quillon

// The live view beside every editor and under the code preview's code box: the page that the
// browser preview would write, with the player, made from the settings in the form as Done makes
// its code, shown again a moment after the author's last change. A panel in the window shows it;
// this file decides when to build, what the panel shows, which requests and links the page may
// make, and where relative file names lead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codegen/build_result.h"
#include "core/desktop/services.h"

namespace quillon {

class Shell;

inline constexpr std::string_view LiveViewCaption = "Live view";
// The view follows this long after the last change, so that typing builds once at its end.
inline constexpr std::int64_t LiveViewDelayMs = 200;
// The code preview's view shows at most this much of its code; a longer code is cut at a line end
// before it and the panel says so.
inline constexpr std::size_t LiveViewCodeLimit = 256 * 1024;
inline constexpr std::string_view LiveViewCutNote = "The code is long: the live view shows its first 256 KB.";

// Whether the panel is beside the editors and whether the author folded it away; both kept in the
// settings store.
inline constexpr std::string_view LiveViewKey = "LiveView";
inline constexpr std::string_view LiveViewFoldedKey = "LiveViewFolded";

class LiveViewSettings {
public:
    explicit LiveViewSettings(SettingsStore& store) : store_(store) {}
    // On unless switched off in the preferences.
    bool shown() const;
    void setShown(bool on);
    bool folded() const;
    void setFolded(bool folded);

private:
    SettingsStore& store_;
};

// When the view builds its page: a delay after the last change, never while the view is still
// loading the page before (changes made meanwhile are built as one once it is loaded), and at
// once when the view first appears. Times are milliseconds on any steady clock.
class LiveViewSchedule {
public:
    explicit LiveViewSchedule(std::int64_t delay = LiveViewDelayMs) : delay_(delay) {}

    // The author changed something in the form.
    void changed(std::int64_t now);
    // The view appeared (or unfolded): build without waiting.
    void buildNow();
    // How long to wait before asking take(); none while nothing waits or a page is loading.
    std::optional<std::int64_t> wait(std::int64_t now) const;
    // Whether to build now; a build taken is no longer waiting.
    bool take(std::int64_t now);
    // The view began or ended loading a page.
    void loadStarted() { loading_ = true; }
    void loadFinished() { loading_ = false; }
    bool loading() const { return loading_; }

private:
    std::int64_t delay_;
    std::optional<std::int64_t> due_;  // when the waiting build is due
    bool immediate_ = false;           // the waiting build was asked for at once
    bool loading_ = false;
};

// A message as the panel shows it: on one line, its line breaks and runs of blanks as one space.
std::string refusalLine(std::string_view message);

// The page the view shows for a code: the browser preview's page with the player.
std::string liveViewPage(std::string_view code);

// The part of a code the code preview's view shows: all of it up to the limit, else up to the
// last line end within it (the limit itself when there is none).
std::string_view liveViewCodePart(std::string_view code, std::size_t limit = LiveViewCodeLimit);

// What the panel shows: the last good page, and a note line (what Done refuses, or that the code
// was cut); after a refusal the last good page stays, dimmed.
class LiveViewState {
public:
    // An editor's build. Returns whether the page changed, so that the view must load it.
    bool showBuild(const BuildResult& built);
    // The code preview's text: `code` is the part shown, `cut` tells that the text goes on.
    bool showCode(std::string_view code, bool cut);

    const std::string& page() const { return page_; }
    bool hasPage() const { return !page_.empty(); }
    const std::string& note() const { return note_; }
    bool dimmed() const { return dimmed_; }

private:
    bool showPage(std::string page);

    std::string page_;
    std::string note_;
    bool dimmed_ = false;
};

// The folder that relative image and sound names resolve against: the folder the author picked
// the images from, else the program's directory.
std::string liveViewFolder(const std::optional<std::string>& pickedFolder, std::string_view programDirectory);

// The address at which the program answers the player's script line with its own copy.
inline constexpr std::string_view LiveViewScheme = "quillon-live";
inline constexpr std::string_view LiveViewPlayerAddress = "quillon-live:/quillon-player.js";

// What the view does with a request of its page.
enum class LiveViewRequest {
    Allow,   // the page itself, a file under the folder, the program's copy of the player
    Player,  // the player's script beside the page: the program's own copy answers it
    Block,   // anything else: the network, files elsewhere
};

// `scheme` is the address's scheme in lower case; `localPath` the file's path for "file" addresses.
LiveViewRequest liveViewRequest(std::string_view scheme, std::string_view localPath, std::string_view folder);

// What the view does with a link the author clicks in it: http, https and mailto addresses open in
// the author's browser; the view never follows a link itself.
enum class LiveViewLink { OpenInBrowser, Refuse };
LiveViewLink liveViewLink(std::string_view address);

}  // namespace quillon

/*
 * Decides when the live view rebuilds, what its panel holds and what its page may reach. Form
 * changes set a due time in LiveViewSchedule; once take() grants a build, the result goes to
 * LiveViewState, whose return value tells whether the view must load a new page. Requests and link
 * clicks from that page are then judged by scheme and, for files, by position under the folder.
 */
#include "core/shell/live_view.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/shell/browser_preview.h"
#include "core/shell/player.h"
#include "core/shell/program_settings.h"
#include "core/text/text.h"

namespace quillon {

// Any stored value but "0" counts as shown, while folded() needs exactly "1", so an odd value
// leaves the panel visible and open.
bool LiveViewSettings::shown() const { return store_.read(AppsSection, LiveViewKey, "1") != "0"; }

void LiveViewSettings::setShown(bool on) { store_.write(AppsSection, LiveViewKey, on ? "1" : "0"); }

bool LiveViewSettings::folded() const { return store_.read(AppsSection, LiveViewFoldedKey, "0") == "1"; }

void LiveViewSettings::setFolded(bool folded) { store_.write(AppsSection, LiveViewFoldedKey, folded ? "1" : "0"); }

void LiveViewSchedule::changed(std::int64_t now) {
    // A change while the first picture waits does not hold it back.
    if (due_ && immediate_) return;
    // Each change moves the due time: with a delay of 200, changes at 0 and 150 give one build at
    // 350.
    due_ = now + delay_;
}

void LiveViewSchedule::buildNow() {
    // The smallest value is due at any time; wait() compares before it subtracts, so this value
    // never reaches the subtraction, where it could overflow.
    due_ = std::numeric_limits<std::int64_t>::min();
    immediate_ = true;
}

std::optional<std::int64_t> LiveViewSchedule::wait(std::int64_t now) const {
    if (!due_ || loading_) return std::nullopt;
    return *due_ <= now ? 0 : *due_ - now;
}

bool LiveViewSchedule::take(std::int64_t now) {
    // While a page loads the due time is kept, so the build is still waiting after loadFinished().
    if (!due_ || loading_ || *due_ > now) return false;
    due_.reset();
    immediate_ = false;
    return true;
}

std::string refusalLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    bool blank = false;
    for (char c : message) {
        if (c == '\r' || c == '\n' || c == '\t' || c == ' ') {
            blank = true;
            continue;
        }
        // The space is written only once another character follows, which drops blanks at both
        // ends: " a\r\n b " becomes "a b".
        if (blank && !line.empty()) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

std::string liveViewPage(std::string_view code) { return tempPreviewPageText(code, true); }

std::string_view liveViewCodePart(std::string_view code, std::size_t limit) {
    if (code.size() <= limit) return code;
    const std::size_t lineEnd = code.rfind('\n', limit - 1);
    // The code is longer than the limit here, so reading the byte at the limit is in range. With
    // limit 4, "abcé" has its second é byte at 4, and the cut moves back to 3, giving "abc".
    if (lineEnd == std::string_view::npos) {
        // No line end: cut before a UTF-8 continuation byte would split a character.
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(code[end]) & 0xC0) == 0x80) --end;
        return code.substr(0, end);
    }
    return code.substr(0, lineEnd + 1);
}

bool LiveViewState::showPage(std::string page) {
    // Cleared even when the page is the same, so that a refusal's note and dimming go away once
    // the form builds again.
    note_.clear();
    dimmed_ = false;
    if (page == page_) return false;
    page_ = std::move(page);
    return true;
}

bool LiveViewState::showBuild(const BuildResult& built) {
    if (!built) {
        note_ = refusalLine(built.message());
        dimmed_ = hasPage();
        return false;
    }
    return showPage(liveViewPage(*built));
}

bool LiveViewState::showCode(std::string_view code, bool cut) {
    // The note is set after this call because showPage() clears it.
    const bool changed = showPage(liveViewPage(code));
    if (cut) note_ = LiveViewCutNote;
    return changed;
}

std::string liveViewFolder(const std::optional<std::string>& pickedFolder, std::string_view programDirectory) {
    if (pickedFolder && !pickedFolder->empty()) return *pickedFolder;
    return std::string(programDirectory);
}

LiveViewRequest liveViewRequest(std::string_view scheme, std::string_view localPath, std::string_view folder) {
    if (scheme == "data" || scheme == "blob" || scheme == "about" || scheme == LiveViewScheme)
        return LiveViewRequest::Allow;
    if (scheme != "file" || folder.empty() || localPath.empty()) return LiveViewRequest::Block;
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder).lexically_normal();
    const fs::path file = fs::path(localPath).lexically_normal();
    if (!file.is_absolute()) return LiveViewRequest::Block;
    // With folder /a/b, the file /a/b/../c.png normalises to /a/c.png and becomes ../c.png, which
    // is blocked; "." is the folder itself, and an empty result means no relative path exists.
    const fs::path relative = file.lexically_relative(base);
    if (relative.empty() || relative == "." || *relative.begin() == "..") return LiveViewRequest::Block;
    // Matches only directly in the folder; the same name in a subfolder is allowed as an ordinary
    // file.
    if (relative == fs::path(PlayerScriptName)) return LiveViewRequest::Player;
    return LiveViewRequest::Allow;
}

LiveViewLink liveViewLink(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return LiveViewLink::Refuse;
    // Lowered here, so "MAILTO:" is accepted like "mailto:"; liveViewRequest() instead expects its
    // caller to have done this.
    const std::string scheme = lowerCase(address.substr(0, colon));
    if (scheme == "http" || scheme == "https" || scheme == "mailto") return LiveViewLink::OpenInBrowser;
    return LiveViewLink::Refuse;
}

}  // namespace quillon

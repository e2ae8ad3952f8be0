/*
 * Parses a filter string into entries, tests file names against them, derives a default extension
 * and carries the last choice from one dialog to the next. The entries from fileFilterEntries feed
 * filterListsFile and defaultExtension, which both heed the programs mark set there. What
 * rememberChosenFile stores in the DialogObject is what fileDialogStart reads at the next opening.
 */
#include "core/desktop/file_dialog.h"

#include <filesystem>

#include "core/text/text.h"

namespace quillon {

namespace {

// "*" any run of characters, "?" one character, anything else itself in either letter case.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            // Only the latest star is retried, taking one more character each time. For "*.gif"
            // and "a.b.gif" it first holds "a", fails on "b" against "g", then grows to "a.b".
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // A leftover "?" or letter still needs a character, so "a?" refuses "a".
    return p == pattern.size();
}

}  // namespace

std::vector<FileFilterEntry> fileFilterEntries(std::string_view filter) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    std::vector<FileFilterEntry> entries;
    // Captions and patterns alternate; a last caption without patterns is dropped, so "A|*.gif|B"
    // gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry;
        entry.caption = std::string(parts[i]);
        for (std::size_t start = 0;;) {
            const auto semicolon = parts[i + 1].find(';', start);
            const std::string_view pattern = trimSpaces(parts[i + 1].substr(
                start, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - start));
            if (!pattern.empty()) entry.patterns.emplace_back(pattern);
            if (semicolon == std::string_view::npos) break;
            start = semicolon + 1;
        }
        // Only a lone "*.exe" becomes the programs entry; "*.exe;*.com" keeps its caption and is
        // matched by name.
        if (entry.patterns.size() == 1 && equalsAsciiNoCase(entry.patterns.front(), "*.exe")) {
            entry.programs = true;
            entry.caption = std::string(ProgramsCaption);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool filterListsFile(const FileFilterEntry& entry, std::string_view name, bool executable) {
    if (entry.programs) return executable;
    // "*.*" needs its own test because the matcher would demand a dot and refuse "README".
    for (const std::string& pattern : entry.patterns)
        if (pattern == "*.*" || wildcardMatch(pattern, name)) return true;
    return false;
}

std::string defaultExtension(const FileFilterEntry& entry) {
    if (entry.programs || entry.patterns.size() != 1) return {};
    const std::string_view pattern = entry.patterns.front();
    if (!pattern.starts_with("*.")) return {};
    const std::string_view extension = pattern.substr(2);
    // The rest must be one literal extension: "*.gif" gives "gif", while "*.*" and "*.tar.gz" give
    // none.
    if (extension.empty() || extension.find_first_of("*?.[]") != std::string_view::npos) return {};
    return std::string(extension);
}

FileDialogStart fileDialogStart(const DialogObject& dialog) {
    if (dialog.fileName.empty()) return {dialog.folder, {}};
    const std::filesystem::path last(dialog.fileName);
    // A bare name opens in the folder of the last choice.
    std::string folder = last.parent_path().string();
    return {folder.empty() ? dialog.folder : std::move(folder), last.filename().string()};
}

void rememberChosenFile(DialogObject& dialog, std::string path) {
    // The folder must be taken before the next statement moves the path away.
    dialog.folder = std::filesystem::path(path).parent_path().string();
    dialog.fileName = std::move(path);
}

}  // namespace quillon

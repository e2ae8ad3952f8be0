/*
 * Writes the bytes to a temporary file and renames it over the target, so the target changes in
 * one step. A failure comes back as the system's text, after the temporary file has been removed.
 */
#include "core/shell/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace quillon {

namespace {

std::string reasonOf(int error) { return std::generic_category().message(error); }

// The name stays in the target's folder, since a rename cannot cross file systems: "page.html" may
// become "page.html.tmp4711".
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    const unsigned tag = random() % 1000000u;
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(tag);
    return temporary;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = temporaryBeside(target);
    // Cleared so that a failure that sets no error number is reported as EIO, not with a stale
    // reason.
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return reasonOf(errno ? errno : EIO);

    std::optional<std::string> failure;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        failure = reasonOf(errno ? errno : EIO);
    if (std::fflush(file) != 0 && !failure) failure = reasonOf(errno ? errno : EIO);
    // Buffered bytes may fail only at the flush or close; the first reason is kept.
    if (std::fclose(file) != 0 && !failure) failure = reasonOf(errno ? errno : EIO);

    if (!failure) {
        std::error_code renamed;
        std::filesystem::rename(temporary, target, renamed);
        if (!renamed) return std::nullopt;
        failure = renamed.message();
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return failure;
}

}  // namespace quillon

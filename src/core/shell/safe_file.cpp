/*
 * Saves bytes by filling a temporary file and renaming it over the target. The steps run in a
 * fixed order: create, write, flush, sync, close, rename. Any failure along the way leads to the
 * removal of the temporary file and a returned SaveError.
 */
#include "core/shell/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include <unistd.h>  // fsync: the bytes are on the disk before the rename makes them the file

namespace quillon {

namespace {

// An error of 0 means the failed call left errno unset; EIO then stands in, so the reason never
// reads as success.
std::string reasonOf(int error) { return std::generic_category().message(error ? error : EIO); }

// Staying in the target's directory keeps the later rename within one file system. The buffer
// holds 16 hex digits and the terminator.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) ^ random();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", tag);
    std::filesystem::path temporary = target;
    temporary += std::string(".") + hex + ".tmp";
    return temporary;
}

}  // namespace

std::optional<SaveError> saveFile(const std::filesystem::path& target, std::string_view bytes) {
    const std::string name = target.string();
    std::filesystem::path temporary;
    std::FILE* file = nullptr;
    // A name that exists already is never opened: "x" creates the file or fails.
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        temporary = temporaryBeside(target);
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        // Only a name collision is worth another random name; other errors end the save at once.
        if (!file && errno != EEXIST) return SaveError{name, reasonOf(errno)};
    }
    if (!file) return SaveError{name, reasonOf(EEXIST)};

    std::optional<SaveError> failure;
    // Keeps the first error, since later ones are often just its consequences.
    const auto fail = [&](int error) {
        if (!failure) failure = SaveError{name, reasonOf(error)};
    };
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) fail(errno);
    errno = 0;
    if (std::fflush(file) != 0) fail(errno);
    errno = 0;
    if (!failure && ::fsync(fileno(file)) != 0) fail(errno);
    errno = 0;
    // Closed even after a failure, so the handle is not leaked.
    if (std::fclose(file) != 0) fail(errno);

    if (!failure) {
        std::error_code error;
        const auto status = std::filesystem::status(target, error);
        if (!error && std::filesystem::exists(status))
            std::filesystem::permissions(temporary, status.permissions(), error);
        std::filesystem::rename(temporary, target, error);
        if (!error) return std::nullopt;
        failure = SaveError{name, error.message()};
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return failure;
}

}  // namespace quillon

#include "core/files/safe_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "core/desktop/services.h"
#include "core/text/text.h"

namespace quillon {

namespace {

namespace fs = std::filesystem;

std::string reasonOf(int error) { return std::generic_category().message(error ? error : EIO); }

// The signals that end a process and can be caught: a save they stop leaves no temporary file.
constexpr std::array<int, 4> EndingSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Named temporary files that an ending signal must not leave behind. A signal handler can only
// reach memory that lives outside any call, so the table is the process's own; the handlers are
// installed while a name is listed and the earlier ones put back when the last goes.
class PendingTemporaries {
public:
    static PendingTemporaries& instance() {
        static PendingTemporaries pending;
        return pending;
    }

    // A slot for the name, or -1 when every slot is taken (the file is then simply not listed).
    int add(const std::string& path) {
        if (path.size() >= PATH_MAX) return -1;
        std::lock_guard lock(mutex_);
        for (int slot = 0; slot < Slots; ++slot) {
            if (used_[slot].load()) continue;
            std::memcpy(paths_[slot].data(), path.c_str(), path.size() + 1);
            used_[slot].store(true);
            if (listed_++ == 0) install();
            return slot;
        }
        return -1;
    }

    void remove(int slot) {
        if (slot < 0) return;
        std::lock_guard lock(mutex_);
        used_[slot].store(false);
        if (--listed_ == 0) uninstall();
    }

private:
    static constexpr int Slots = 16;
    static constexpr auto Signals = EndingSignals;

    static void onSignal(int signal) {
        PendingTemporaries& pending = instance();
        for (int slot = 0; slot < Slots; ++slot)
            if (pending.used_[slot].load()) ::unlink(pending.paths_[slot].data());
        // The signal does what it did before: ending the process, as a rule.
        for (std::size_t i = 0; i < Signals.size(); ++i)
            if (Signals[i] == signal) ::sigaction(signal, &pending.previous_[i], nullptr);
        ::raise(signal);
    }

    void install() {
        struct sigaction action {};
        action.sa_handler = &PendingTemporaries::onSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < Signals.size(); ++i) {
            ::sigaction(Signals[i], nullptr, &previous_[i]);
            // An ignored signal ends nothing, so nothing needs removing.
            installed_[i] = previous_[i].sa_handler != SIG_IGN;
            if (installed_[i]) ::sigaction(Signals[i], &action, nullptr);
        }
    }

    void uninstall() {
        for (std::size_t i = 0; i < Signals.size(); ++i)
            if (installed_[i]) ::sigaction(Signals[i], &previous_[i], nullptr);
    }

    std::mutex mutex_;
    int listed_ = 0;
    std::array<std::atomic<bool>, Slots> used_{};
    std::array<std::array<char, PATH_MAX>, Slots> paths_{};
    std::array<struct sigaction, Signals.size()> previous_{};
    std::array<bool, Signals.size()> installed_{};
};

// Keeps the ending signals waiting while a temporary file is created and listed, so that none
// arrives between the two.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : EndingSignals) sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

constexpr std::size_t TagDigits = 16;
constexpr std::string_view TemporaryExtension = ".tmp";
constexpr std::string_view CopyExtension = ".bak";
// ".<16 hex digits>" and one of the extensions above, all of one length.
constexpr std::size_t SuffixLength = 1 + TagDigits + 4;

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The start of every name made beside the target: the target's name, cut (at a character's start)
// so that the name with its suffix stays within the folder's name limit.
std::string stemBeside(const fs::path& target) {
    long limit = ::pathconf(folderOf(target).c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    std::string name = target.filename().string();
    const std::size_t room = static_cast<std::size_t>(limit) - SuffixLength;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0u) == 0x80u) --cut;
        name.resize(cut);
    }
    return name;
}

// "name.<16 hex digits><extension>" in the target's folder.
fs::path nameBeside(const fs::path& target, std::string_view extension) {
    std::random_device random;
    const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) ^ random();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx", tag);
    return folderOf(target) / (stemBeside(target) + suffix + std::string(extension));
}

fs::path temporaryBeside(const fs::path& target) { return nameBeside(target, TemporaryExtension); }

// Whether a folder entry has the name a temporary file of the target gets: the stem, a dot, 16
// lower-case hex digits and ".tmp", nothing else.
bool isTemporaryName(std::string_view entry, std::string_view stem) {
    if (entry.size() != stem.size() + SuffixLength || !entry.starts_with(stem)) return false;
    entry.remove_prefix(stem.size());
    if (entry.front() != '.' || !entry.ends_with(TemporaryExtension)) return false;
    for (const char c : entry.substr(1, TagDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool earlier(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Now, by the clock the file system stamps files with: a file made after this has a time that is
// not earlier.
struct timespec fileClockNow() {
    struct timespec now {};
#if defined(CLOCK_REALTIME_COARSE)
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0) return now;
#endif
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= 1;  // a coarse file clock may lag the fine one
    return now;
}

// Removes the temporary files that saves of the target stopped by SIGKILL (or on a system without
// /proc, any stop) left beside it. Only what such a save makes is taken: a plain file with one
// link and a name of the exact pattern, owned by this user (or, for root, by the target's owner,
// whom a save gives its file), last changed before `before`, and not locked by a save that is
// still running.
void removeLeftovers(const fs::path& target, uid_t targetOwner, const struct timespec& before) {
    const std::string stem = stemBeside(target);
    DIR* folder = ::opendir(folderOf(target).c_str());
    if (!folder) return;
    const int at = ::dirfd(folder);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder))
        if (isTemporaryName(entry->d_name, stem)) names.emplace_back(entry->d_name);
    const uid_t user = ::geteuid();
    const auto ours = [&](const struct stat& file) {
        return S_ISREG(file.st_mode) && file.st_nlink == 1 && earlier(file.st_ctim, before) &&
               (file.st_uid == user || (user == 0 && file.st_uid == targetOwner));
    };
    for (const std::string& name : names) {
        struct stat seen {};
        // Looked at before it is opened: opening something that is no plain file may do things.
        if (::fstatat(at, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !ours(seen)) continue;
        const int fd = ::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        struct stat named {};
        // A running save holds the lock on its file until the file has its final name.
        if (::fstat(fd, &opened) == 0 && ours(opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(at, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(folder);
}

// What the name leads to once every symbolic link in its last part is followed.
struct Resolved {
    fs::path path;
    bool exists = false;
    struct stat status {};
    int error = 0;
};

Resolved resolve(const fs::path& target) {
    Resolved resolved;
    resolved.path = target;
    for (int hops = 0;; ++hops) {
        if (::lstat(resolved.path.c_str(), &resolved.status) != 0) {
            if (errno != ENOENT) resolved.error = errno;
            return resolved;  // a new file (or a link to one that does not exist yet)
        }
        if (!S_ISLNK(resolved.status.st_mode)) {
            resolved.exists = true;
            return resolved;
        }
        if (hops == 40) {
            resolved.error = ELOOP;
            return resolved;
        }
        std::string link(static_cast<std::size_t>(resolved.status.st_size) + 1, '\0');
        for (;;) {
            const ssize_t length = ::readlink(resolved.path.c_str(), link.data(), link.size());
            if (length < 0) {
                resolved.error = errno;
                return resolved;
            }
            if (static_cast<std::size_t>(length) < link.size()) {
                link.resize(static_cast<std::size_t>(length));
                break;
            }
            link.resize(link.size() * 2);
        }
        const fs::path next(link);
        resolved.path = next.is_absolute() ? next : resolved.path.parent_path() / next;
    }
}

std::string kindOfFile(mode_t mode) {
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

bool isReadOnly(const Resolved& resolved) {
    // Root may write anything, so the permission bits decide for it as they do for an editor.
    if ((resolved.status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, resolved.path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// The process's file creation mask, as the system reports it; where it does not, the mask is read
// by setting it and putting it back at once.
mode_t creationMask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void flushFolder(const fs::path& file) {
    const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename stands; a folder that cannot be opened is not flushed
    ::fsync(fd);
    ::close(fd);
}

bool pwriteAll(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return true;
}

// Copies the whole content of one file over the start of another: 0 or the reason; `size` gets
// the number of bytes.
int copyContent(int from, int to, off_t& size) {
    std::string buffer(std::size_t{1} << 16, '\0');
    size = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        if (!pwriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)), size)) return errno;
        size += got;
    }
}

// Puts the bytes over the file's content, the file cut to their length and flushed: 0 or the reason.
int overwrite(int fd, std::string_view bytes) {
    if (!pwriteAll(fd, bytes, 0)) return errno;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    if (::fsync(fd) != 0) return errno;
    return 0;
}

// Waits a few seconds at most for other saves of the file to finish writing it in place: without
// the lock two of them could mix their bytes. False when the wait was in vain.
bool lockForWriting(int fd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;  // a file system without these locks
        const struct timespec pause { 0, 50'000'000 };
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

// The copy of a file's old content beside it while the file is written in place: removed when it
// is no longer needed, kept when it is all that is left of the old content.
class OldContentCopy {
public:
    ~OldContentCopy() { remove(); }

    // 0 or the reason it could not be made. Only the saving user may read it; an ending signal
    // removes it while the file itself is untouched.
    int create(const fs::path& file) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const fs::path candidate = nameBeside(file, CopyExtension);
            const SignalsHeld held;
            fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (fd_ >= 0) {
                name_ = candidate.string();
                slot_ = PendingTemporaries::instance().add(name_);
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    int fd() const { return fd_; }

    // From here on the copy outlives any signal: the file is about to change.
    void keepThroughSignals() {
        PendingTemporaries::instance().remove(slot_);
        slot_ = -1;
    }

    // The copy stays where it is; its name.
    std::string keep() { return std::exchange(name_, {}); }

    void remove() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!name_.empty()) ::unlink(name_.c_str());
        name_.clear();
        keepThroughSignals();
    }

private:
    int fd_ = -1;
    std::string name_;
    int slot_ = -1;
};

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

constexpr std::string_view LockedReason = "Another program is writing the file";

// Writes the bytes into the file itself, which so keeps its owner, group, permissions and other
// links: a copy of the old content is made beside it and flushed first, the file is overwritten and
// flushed, and the copy removed. When the overwrite fails the old content is put back; when even
// that fails, the copy stays and the reason says where it is. Nothing when the file cannot be
// opened to read and write.
std::optional<SaveResult> saveInPlace(const std::string& name, const fs::path& file, std::string_view bytes) {
    const auto failure = [&](int error) { return SaveError{name, reasonOf(error)}; };
    const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return std::nullopt;
        return failure(errno);
    }
    const Descriptor closing{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) return failure(errno);
    // The name may have been given to something else since it was looked at.
    if (!S_ISREG(status.st_mode))
        return SaveError{name, "Not a regular file (" + kindOfFile(status.st_mode) + ")", SaveError::Kind::NotRegular};
    if (!lockForWriting(fd)) return SaveError{name, std::string(LockedReason)};

    OldContentCopy copy;
    if (const int error = copy.create(file)) return failure(error);
    off_t oldSize = 0;
    if (const int error = copyContent(fd, copy.fd(), oldSize)) return failure(error);
    if (::fsync(copy.fd()) != 0) return failure(errno);
    flushFolder(file);

    // A signal waits until the file is whole again, new or old, and the copy is gone.
    const SignalsHeld held;
    copy.keepThroughSignals();
    if (const int error = overwrite(fd, bytes)) {
        off_t copied = 0;
        if (copyContent(copy.fd(), fd, copied) != 0 || ::ftruncate(fd, oldSize) != 0 || ::fsync(fd) != 0)
            return SaveError{name, reasonOf(error) + "; the old content is kept in " + quotedName(copy.keep())};
        copy.remove();
        return failure(error);
    }
    copy.remove();
    return SaveResult{};
}

// One save's temporary file: unnamed until linked in, or named and listed for the signals.
class Temporary {
public:
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        dropName();
    }

    // 0 or the reason the file could not be made. The file is locked until it has the target's
    // name, so that no other save takes it for a leftover (removeLeftovers).
    int create(const fs::path& target, mode_t mode, bool unnamed) {
#if defined(O_TMPFILE)
        // An unnamed file is linked in through /proc (or, for a privileged process, by its
        // descriptor): without /proc an ordinary user could not give it a name.
        if (unnamed && (::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0)) {
            fd_ = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                ::flock(fd_, LOCK_EX);  // nobody else can reach the file yet
                return 0;
            }
            // Folders on file systems without unnamed files say so in one of these ways.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
        }
#endif
        for (int attempt = 0; attempt < 8; ++attempt) {
            const fs::path candidate = temporaryBeside(target);
            const SignalsHeld held;
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ < 0) {
                if (errno != EEXIST) return errno;
                continue;
            }
            nameOf(candidate);
            // Between the open and the lock another save may have taken the new file for a
            // leftover and removed it: the name must still be this file's.
            struct stat opened {};
            struct stat named {};
            if (::flock(fd_, LOCK_EX) == 0 && ::fstat(fd_, &opened) == 0 && ::lstat(candidate.c_str(), &named) == 0 &&
                named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
                return 0;
            forgetName();
            closeFile();
        }
        return EEXIST;
    }

    int fd() const { return fd_; }

    // Puts the whole file in the target's place: 0 or the reason.
    int replace(const fs::path& target, bool targetExists) {
        if (name_.empty()) {
            // An unnamed file gets a name by a link from the process's view of its descriptor.
            if (!targetExists && linkAs(target) == 0) return closeFile();
            const fs::path candidate = temporaryBeside(target);
            {
                const SignalsHeld held;
                if (const int error = linkAs(candidate)) return error;
                nameOf(candidate);
            }
        }
        // The lock stays with a second descriptor until the rename; the close reports what the
        // file system could not write.
        const int locked = ::dup(fd_);
        if (locked < 0) return errno;
        int error = closeFile();
        if (error == 0 && ::rename(name_.c_str(), target.c_str()) != 0) error = errno;
        ::close(locked);
        if (error == 0) forgetName();
        return error;
    }

private:
    int linkAs(const fs::path& name) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        const int error = errno;
#if defined(AT_EMPTY_PATH)
        // Without /proc a privileged process can still link the descriptor itself.
        if (error == ENOENT && ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
#endif
        return error;
    }

    int closeFile() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    void nameOf(const fs::path& name) {
        name_ = name.string();
        slot_ = PendingTemporaries::instance().add(name_);
    }

    void forgetName() {
        PendingTemporaries::instance().remove(slot_);
        slot_ = -1;
        name_.clear();
    }

    void dropName() {
        if (name_.empty()) return;
        ::unlink(name_.c_str());
        forgetName();
    }

    int fd_ = -1;
    std::string name_;
    int slot_ = -1;
};

}  // namespace

void removeSaveLeftovers(const fs::path& target) {
    const struct timespec now = fileClockNow();
    const Resolved resolved = resolve(target);
    if (resolved.error || (resolved.exists && !S_ISREG(resolved.status.st_mode))) return;
    removeLeftovers(resolved.path, resolved.exists ? resolved.status.st_uid : ::geteuid(), now);
}

SaveResult saveFile(const fs::path& target, std::string_view bytes, const SaveOptions& options) {
    const struct timespec started = fileClockNow();
    const std::string name = target.string();
    const auto failure = [&](int error) { return SaveError{name, reasonOf(error)}; };

    const Resolved resolved = resolve(target);
    if (resolved.error) return failure(resolved.error);
    if (resolved.exists) {
        const mode_t type = resolved.status.st_mode;
        if (S_ISDIR(type)) return SaveError{name, reasonOf(EISDIR), SaveError::Kind::NotRegular};
        if (!S_ISREG(type)) {
            std::string reason = "Not a regular file (";
            if (resolved.path != target) reason += "the link leads to " + quotedName(resolved.path.string()) + ", ";
            return SaveError{name, reason + kindOfFile(type) + ")", SaveError::Kind::NotRegular};
        }
        if (!options.replaceReadOnly && isReadOnly(resolved))
            return SaveError{name, std::string(ReadOnlyReason), SaveError::Kind::ReadOnly};
    }
    removeLeftovers(resolved.path, resolved.exists ? resolved.status.st_uid : ::geteuid(), started);

    // Nobody else may read the bytes while they are written: the file starts with the target's
    // permissions, or the owner's alone for a new file.
    const mode_t mode = resolved.exists ? resolved.status.st_mode & 07777 : S_IRUSR | S_IWUSR;
    Temporary temporary;
    if (const int error = temporary.create(resolved.path, mode & 0777, options.unnamedTemporary)) return failure(error);
    const int fd = temporary.fd();
    if (resolved.exists) {
        struct stat made {};
        if (::fstat(fd, &made) != 0) return failure(errno);
        // Owner and group as the target's where the process may (a user may give a file to a
        // group of theirs; only root may give it to another user).
        if (made.st_uid != resolved.status.st_uid || made.st_gid != resolved.status.st_gid) {
            if (::fchown(fd, resolved.status.st_uid, resolved.status.st_gid) != 0)
                ::fchown(fd, static_cast<uid_t>(-1), resolved.status.st_gid);
            if (::fstat(fd, &made) != 0) return failure(errno);
        }
        // A new file in the target's place would change its owner or group, or part it from its
        // other names: the file is written in place instead. Only a file the process may not write
        // (a read-only file the user agreed to replace) is still replaced by a new one.
        if (made.st_uid != resolved.status.st_uid || made.st_gid != resolved.status.st_gid ||
            resolved.status.st_nlink > 1)
            if (std::optional<SaveResult> saved = saveInPlace(name, resolved.path, bytes)) return std::move(*saved);
    }
    // After any change of owner, which clears the set-user and set-group bits.
    if (::fchmod(fd, mode) != 0) return failure(errno);

    if (!writeAll(fd, bytes)) return failure(errno);
    // A new file whole gets the permissions any new file gets.
    if (!resolved.exists && ::fchmod(fd, 0666 & ~creationMask()) != 0) return failure(errno);
    if (::fsync(fd) != 0) return failure(errno);
    if (const int error = temporary.replace(resolved.path, resolved.exists)) return failure(error);
    flushFolder(resolved.path);
    return {};
}

std::string replaceReadOnlyQuestion(std::string_view path) {
    return "The file " + quotedName(path, '"') + " is read-only.\r\nDo you want to replace it?";
}

SaveResult saveFileAsking(const fs::path& target, std::string_view bytes, MessageBox& messages,
                          std::string_view title) {
    SaveResult saved = saveFile(target, bytes);
    if (saved || saved.error().kind != SaveError::Kind::ReadOnly) return saved;
    if (messages.ask(title, replaceReadOnlyQuestion(target.string())) != Answer::Yes) return saved;
    return saveFile(target, bytes, {.replaceReadOnly = true});
}

}  // namespace quillon

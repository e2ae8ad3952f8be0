#include "core/files/safe_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/desktop/services.h"

namespace quillon {

namespace {

namespace fs = std::filesystem;

std::string reasonOf(int error) { return std::generic_category().message(error ? error : EIO); }

// Named temporary files that a SIGTERM or SIGINT must not leave behind. A signal handler can only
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
    static constexpr std::array<int, 2> Signals{SIGTERM, SIGINT};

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

// Keeps SIGTERM and SIGINT waiting while a temporary file is created and listed, so that neither
// arrives between the two.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGINT);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// "name.<16 hex digits>.tmp" in the target's folder; a long name is cut (at a character's start)
// so that the temporary name stays within the folder's name limit.
fs::path temporaryBeside(const fs::path& target) {
    std::random_device random;
    const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) ^ random();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", tag);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    std::string name = target.filename().string();
    const std::size_t room = static_cast<std::size_t>(limit) - std::strlen(suffix);
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0u) == 0x80u) --cut;
        name.resize(cut);
    }
    return folder / (name + suffix);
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
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename stands; a folder that cannot be opened is not flushed
    ::fsync(fd);
    ::close(fd);
}

// One save's temporary file: unnamed until linked in, or named and listed for the signals.
class Temporary {
public:
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        dropName();
    }

    // 0 or the reason the file could not be made.
    int create(const fs::path& target, mode_t mode, bool unnamed) {
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
#if defined(O_TMPFILE)
        // An unnamed file is linked in through /proc (or, for a privileged process, by its
        // descriptor): without /proc an ordinary user could not give it a name.
        if (unnamed && (::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0)) {
            fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0) return 0;
            // Folders on file systems without unnamed files say so in one of these ways.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
        }
#endif
        for (int attempt = 0; attempt < 8; ++attempt) {
            const fs::path candidate = temporaryBeside(target);
            const SignalsHeld held;
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                nameOf(candidate);
                return 0;
            }
            if (errno != EEXIST) return errno;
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
        if (const int error = closeFile()) return error;
        if (::rename(name_.c_str(), target.c_str()) != 0) return errno;
        forgetName();
        return 0;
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

SaveResult saveFile(const fs::path& target, std::string_view bytes, const SaveOptions& options) {
    const std::string name = target.string();
    const auto failure = [&](int error) { return SaveError{name, reasonOf(error)}; };

    const Resolved resolved = resolve(target);
    if (resolved.error) return failure(resolved.error);
    if (resolved.exists) {
        const mode_t type = resolved.status.st_mode;
        if (S_ISDIR(type)) return SaveError{name, reasonOf(EISDIR), SaveError::Kind::NotRegular};
        if (!S_ISREG(type)) {
            std::string reason = "Not a regular file (";
            if (resolved.path != target) reason += "the link leads to " + resolved.path.string() + ", ";
            return SaveError{name, reason + kindOfFile(type) + ")", SaveError::Kind::NotRegular};
        }
        if (!options.replaceReadOnly && isReadOnly(resolved))
            return SaveError{name, std::string(ReadOnlyReason), SaveError::Kind::ReadOnly};
    }

    // Nobody else may read the bytes while they are written: the file starts with the target's
    // permissions, or the owner's alone for a new file.
    const mode_t mode = resolved.exists ? resolved.status.st_mode & 07777 : S_IRUSR | S_IWUSR;
    Temporary temporary;
    if (const int error = temporary.create(resolved.path, mode & 0777, options.unnamedTemporary)) return failure(error);
    const int fd = temporary.fd();
    if (resolved.exists) {
        struct stat made {};
        // Owner and group as the target's where the process may (a user may give a file to a
        // group of theirs; only root may give it to another user).
        if (::fstat(fd, &made) == 0 &&
            (made.st_uid != resolved.status.st_uid || made.st_gid != resolved.status.st_gid)) {
            if (::fchown(fd, resolved.status.st_uid, resolved.status.st_gid) != 0 &&
                ::fchown(fd, static_cast<uid_t>(-1), resolved.status.st_gid) != 0) {
                // Neither is allowed: the new file stays the saving user's.
            }
        }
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
    return "The file \"" + std::string(path) + "\" is read-only.\r\nDo you want to replace it?";
}

SaveResult saveFileAsking(const fs::path& target, std::string_view bytes, MessageBox& messages,
                          std::string_view title) {
    SaveResult saved = saveFile(target, bytes);
    if (saved || saved.error().kind != SaveError::Kind::ReadOnly) return saved;
    if (messages.ask(title, replaceReadOnlyQuestion(target.string())) != Answer::Yes) return saved;
    return saveFile(target, bytes, {.replaceReadOnly = true});
}

}  // namespace quillon

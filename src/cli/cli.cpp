/*
 * Runs the command line tool from arguments to exit status. The arguments are scanned first, then
 * the kind is looked up, then the settings are read into one growing buffer and parsed, and the
 * kind's runOutside turns them into code. The buffer has to live until parsing ends, as the parser
 * works on a view of it, and is freed before generation to keep peak memory down. Code goes to the
 * output stream and every message to the error stream. Failures travel as returned results or
 * statuses, except running out of memory, which is caught at the entry point.
 */
#include "cli/cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "cli/settings_json.h"
#include "core/version.h"
#include "core/shell/editor_registry.h"
#include "core/shell/player.h"
#include "core/text/text.h"

namespace quillon::cli {

namespace {

// ExitRefused is returned in one place, when the built result is not ok. Every other handled
// failure gives ExitUsage, including output that cannot be written and memory that runs out.
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Gives the memory freed so far back to the system, where the C library can.
void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Fixed text: an option added to the argument loop has to be added here by hand, while --list is
// put together from the registry.
constexpr const char* Usage =
    "usage: quillon-gen KIND [SETTINGS] [--quiet]\n"
    "       quillon-gen animation [SETTINGS] [--open FILE] [--save FILE] [--quiet]\n"
    "       quillon-gen --list\n"
    "       quillon-gen --player\n"
    "       quillon-gen --help | --version\n"
    "\n"
    "Writes the code that the KIND's editor generates for the settings in the JSON file SETTINGS\n"
    "('-' reads standard input; without it every field keeps the value the editor opens with).\n"
    "The code goes to standard output, the editor's notice to standard error (unless --quiet).\n"
    "--open FILE starts from a project file, --save FILE writes one (kinds with project files);\n"
    "'--save -' is a usage error, as standard output holds the code ('--save ./-' names a file '-').\n"
    "A save replaces the file a symbolic link leads to and keeps the link; it refuses a name that\n"
    "is not a regular file (a device, a FIFO, a folder) and a read-only file.\n"
    "Limits: settings of at most 1 GiB; at most 1000000 entries in a list (rows, images) and\n"
    "fields in an object, 8000000 in all; a project file is read only when it is a regular file.\n"
    "--player writes the Quillon player, quillon-player.js, which shows the effects in today's\n"
    "browsers: save it beside the page and add <script src=\"quillon-player.js\"></script> to it.\n"
    "Exit status: 0 code written, 1 settings refused (the editor's message on standard error),\n"
    "2 usage error. 'quillon-gen --list' shows the kinds and their fields.\n";

// Returns the status as well as printing the line, so that a caller can report and leave in one
// return statement.
int usageError(std::ostream& err, const std::string& reason) {
    err << "quillon-gen: " << reason << '\n';
    return ExitUsage;
}

// Writes text that must arrive whole; a failed write (a full disk, a reader that went away) is a
// usage error with the system's reason where it gave one.
int writeAll(std::ostream& out, std::ostream& err, std::string_view text, std::string_view what) {
    // Cleared first, since a stream can fail without setting errno, and a value left by an earlier
    // call would then be printed as the reason.
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes buffered bytes out now. Otherwise a full disk could show up only at program exit,
    // after status 0 had been decided.
    out.flush();
    if (out) return 0;
    // Kept before the message is built, because the allocations for the string may change errno.
    const int error = errno;
    std::string problem = "cannot write the " + std::string(what) + " to standard output";
    if (error != 0) problem += ": " + std::generic_category().message(error);
    return usageError(err, problem);
}

// Everything about the kinds comes from the registry, so a newly registered kind and its fields
// appear without a change here.
std::string kindList() {
    std::string list;
    for (const EditorKind* kind : editorKinds()) {
        list += std::string(kind->cliName) + " - " + std::string(kind->description) + '\n';
        for (const FieldInfo& field : kind->fieldList()) list += "    " + field.key + " (" + field.shape + ")\n";
        if (kind->hasProjectFiles())
            list += "    --open FILE (start from a project file)\n    --save FILE (write the project file)\n";
    }
    list += "Every list (rows, images) holds at most " + std::to_string(MaxListEntries) + " entries, all lists and " +
            "objects together at most " + std::to_string(MaxSettingsEntries) + "; the settings are at most 1 GiB.\n";
    return list;
}

// The settings text in a buffer with the parser's padding after it, read without zero-filling or
// copying: a file of known size in one read, a stream in growing chunks. On Linux the buffer is
// its own mapping, grown in place or moved by the system without a copy, and given back whole
// once the settings are read.
class SettingsBuffer {
public:
    // Sets the largest accepted byte count and allocates nothing; memory is first taken by
    // reserve() during a read.
    explicit SettingsBuffer(std::size_t limit) : limit_(limit) {}
    ~SettingsBuffer() { release(); }
    // The buffer owns its memory alone: a copy would free the same block a second time.
    SettingsBuffer(const SettingsBuffer&) = delete;
    SettingsBuffer& operator=(const SettingsBuffer&) = delete;

    // The view points into the buffer, so it is invalid after release() or a further read that
    // grows the block.
    std::string_view text() const { return {data_, size_}; }

    // Reads all of `in` but never more than one byte past the limit; `expected` is the size when
    // it is known.
    Result<> readFrom(std::istream& in, std::size_t expected) {
        // A stream that reaches its end in the middle of a chunk sets its fail bit too, so bad()
        // alone marks a read error and gcount() tells how much arrived.
        return readAll(expected, [&](char* into, std::size_t count) -> std::optional<std::size_t> {
            in.read(into, static_cast<std::streamsize>(count));
            if (in.bad()) return std::nullopt;
            return static_cast<std::size_t>(in.gcount());
        });
    }

    Result<> readFrom(int fd, std::size_t expected) {
        return readAll(expected, [&](char* into, std::size_t count) -> std::optional<std::size_t> {
            // A pipe may hand over fewer bytes than asked long before its end, yet readAll takes a
            // short count as the end. The loop therefore goes on until the chunk is full or read
            // gives 0; without it, settings arriving in pieces would be cut after the first. A
            // call interrupted by a signal is repeated.
            std::size_t got = 0;
            while (got < count) {
                const ssize_t part = ::read(fd, into + got, count - got);
                if (part < 0 && errno == EINTR) continue;
                if (part < 0) return std::nullopt;
                if (part == 0) break;
                got += static_cast<std::size_t>(part);
            }
            return got;
        });
    }

    // May be called more than once: quillonGen calls it early, and the destructor then finds a
    // null pointer and does nothing.
    void release() {
        if (!data_) return;
#if defined(__linux__)
        ::munmap(data_, capacity_);
#else
        delete[] data_;
#endif
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    // `read(into, count)` gives the bytes read (fewer than asked only at the end) or none on a
    // read error.
    template <class Read>
    Result<> readAll(std::size_t expected, Read read) {
        if (expected > limit_) return fail(tooLarge());
        // One byte more than the known size is asked for, so a file of 500 bytes answers a request
        // for 501 with 500, and that short count proves the end in a single pass. An unknown or
        // zero size starts with 64 KiB.
        std::size_t chunk = expected > 0 ? expected + 1 : std::size_t{1} << 16;
        for (;;) {
            // Leaves room for one byte past the limit, enough to tell a full input from an
            // oversized one: with a limit of 100 the first request is at most 101, where 100 bytes
            // are accepted and 101 refused. size_ never exceeds limit_ here, so the chunk is at
            // least 1.
            chunk = std::min(chunk, limit_ + 1 - size_);
            if (!reserve(size_ + chunk + settingsPadding())) return fail("is too large for the memory available");
            const std::optional<std::size_t> got = read(data_ + size_, chunk);
            if (!got) return fail("cannot be read: " + std::generic_category().message(errno ? errno : EIO));
            // JSON text never holds a NUL byte: an input that does (a device of zeros, a file of
            // another kind) is refused without reading on.
            if (const void* nul = std::memchr(data_ + size_, '\0', *got)) {
                // The offset counts from the start of the whole text, not of this chunk, as
                // byteOffset needs it to count lines.
                const auto at = static_cast<std::size_t>(static_cast<const char*>(nul) - data_);
                return fail("is not JSON text: a NUL byte at " + byteOffset(at));
            }
            // Advanced only after the NUL check. The limit is tested before the end, so an input
            // one byte too long is refused even if it stops there.
            size_ += *got;
            if (size_ > limit_) return fail(tooLarge());
            if (*got < chunk) return {};  // the end
            // Asks for at least as much as is already held, so the total doubles (64, 128, 256
            // KiB) and a large stream needs few growths. A file that grew after its size was taken
            // also continues here.
            chunk = std::max(chunk, size_);
        }
    }

    std::string byteOffset(std::size_t at) const {
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i)
            if (data_[i] == '\n') line = (lineStart = i + 1, line + 1);
        return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
    }

    std::string tooLarge() const {
        constexpr std::size_t MiB = std::size_t{1} << 20;
        // Takes the largest unit that divides the limit evenly: 1 << 30 gives "1 GiB", 3 << 20
        // gives "3 MiB" and 1000 gives "1000 bytes".
        const std::string limit = limit_ % (1024 * MiB) == 0 ? std::to_string(limit_ / (1024 * MiB)) + " GiB"
                                  : limit_ % MiB == 0        ? std::to_string(limit_ / MiB) + " MiB"
                                                             : std::to_string(limit_) + " bytes";
        return "is larger than the limit of " + limit;
    }

    // Grows the block and keeps the bytes read so far. On failure the old block and capacity_ stay
    // as they were, so release() can still free it. The address may change, so pointers into data_
    // must be taken again afterwards.
    bool reserve(std::size_t capacity) {
        if (capacity <= capacity_) return true;
#if defined(__linux__)
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        // Rounded up to whole pages: with pages of 4096 bytes, 5000 becomes 8192. The rounded
        // figure is stored, so the space it adds is used before the next growth.
        capacity = (capacity + page - 1) / page * page;
        void* grown = data_ ? ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                            : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown == MAP_FAILED) return false;
#if defined(MADV_HUGEPAGE)
        ::madvise(grown, capacity, MADV_HUGEPAGE);  // fewer page faults on large inputs; advice only
#endif
        data_ = static_cast<char*>(grown);
#else
        char* fresh = new (std::nothrow) char[capacity];
        if (!fresh) return false;
        if (size_ > 0) std::memcpy(fresh, data_, size_);
        delete[] data_;
        data_ = fresh;
#endif
        capacity_ = capacity;
        return true;
    }

    std::size_t limit_;
    char* data_ = nullptr;
    // Bytes read and checked so far; capacity_ also covers the parser's padding behind them.
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Failure messages here and in readAll are written without a subject, as the caller puts the name
// of the source in front.
Result<> readSettingsSource(const std::string& source, std::istream& in, SettingsBuffer& buffer) {
    if (source == "-") return buffer.readFrom(in, 0);
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot be opened: " + std::generic_category().message(errno));
    // Closes the descriptor on each return below, early failures included.
    struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } closing{fd};
    // Asked of the open descriptor rather than the path, so the type and size belong to the very
    // file that is read.
    struct stat status {};
    if (::fstat(fd, &status) != 0) return fail("cannot be read: " + std::generic_category().message(errno));
    if (S_ISDIR(status.st_mode)) return fail("is a directory");
    // A regular file's size is known; a pipe or a device is read to its end or the limit.
    const std::size_t expected = S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
    return buffer.readFrom(fd, expected);
}

}  // namespace

namespace {

int quillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
               std::size_t maxSettingsBytes) {
    bool quiet = false;
    ProjectFiles files;
    std::vector<std::string> positional;
    // Arguments are handled from left to right, and --help, --version, --list and --player answer
    // at once: what follows them is not checked, while an error before them wins.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") return writeAll(out, err, Usage, "help");
        if (argument == "--version") return writeAll(out, err, "quillon-gen " QUILLON_VERSION "\n", "version");
        if (argument == "--list") return writeAll(out, err, kindList(), "list");
        if (argument == "--player") return writeAll(out, err, playerScript(), "player");
        if (argument == "--quiet" || argument == "-q") {
            quiet = true;
        } else if (argument == "--open" || argument == "--save") {
            // The next argument is taken as the file name whatever it looks like, so '--open
            // --quiet' opens a file named '--quiet'. A repeated option replaces the earlier name.
            if (i + 1 == arguments.size()) return usageError(err, "option " + argument + " needs a file");
            if (argument == "--save" && arguments[i + 1] == "-")
                return usageError(err,
                                  "--save needs a file name: standard output holds the code ('./-' names a file '-')");
            (argument == "--open" ? files.open : files.save) = arguments[++i];
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return usageError(err, "unknown option " + quotedName(argument));
        } else {
            // A lone '-' lands here too, since the option test asks for more than one character;
            // as the second positional it means standard input.
            positional.push_back(argument);
        }
    }
    if (positional.empty()) return usageError(err, "no kind given; 'quillon-gen --list' shows the kinds");
    if (positional.size() > 2) return usageError(err, "too many arguments; give a kind and one settings file");

    const EditorKind* kind = editorKindNamed(positional[0]);
    if (!kind)
        return usageError(err, "unknown kind " + quotedName(positional[0]) + "; 'quillon-gen --list' shows the kinds");
    if ((files.open || files.save) && !kind->hasProjectFiles())
        return usageError(
            err, "kind " + quotedName(kind->cliName) + " has no project files; --open and --save do not apply");

    // Stays an empty object when no settings source is given. origin names the source in later
    // error messages.
    SettingsValue settings = SettingsValue::object();
    std::string origin = "the settings";
    if (positional.size() == 2) {
        const std::string& source = positional[1];
        origin = source == "-" ? std::string("standard input") : "settings file " + quotedName(source);
        SettingsBuffer buffer(maxSettingsBytes);
        if (const auto read = readSettingsSource(source, in, buffer); !read)
            return usageError(err, origin + " " + read.message());
        std::string_view text = buffer.text();
        // Moves only the start of the view, so the padding still follows directly behind its end.
        if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
        auto parsed = parseSettings(text, SettingsShape::CompactRows);
        // The settings hold their own texts: the input's memory goes before the code is made, and
        // so does what the parser freed (its index of the input), which the program's allocation
        // would otherwise keep for later blocks.
        buffer.release();
        releaseFreedMemory();
        if (!parsed) return usageError(err, "malformed JSON in " + origin + ": " + parsed.message());
        settings = std::move(parsed).value();
        // Valid JSON may have a list or a number at the top, which parses but has no fields to
        // apply.
        if (settings.type != SettingsValue::Type::Object)
            return usageError(err, "the settings in " + origin + " must be a JSON object");
    }

    OutsideRun run = kind->runOutside(std::move(settings), files);
    if (!run.usageError.empty())
        return usageError(err, run.inSettings ? origin + ": " + run.usageError : run.usageError);
    // Printed before the result is looked at, so they appear for refused settings as well, and
    // --quiet does not hide them.
    for (const std::string& warning : run.warnings) err << warning << '\n';
    for (const std::string& message : run.generated.messages) err << message << '\n';
    const BuildResult& built = run.generated.built;
    if (!built.ok()) {
        err << built.message() << '\n';
        return ExitRefused;
    }
    // The notice waits until the code has been written whole; a failed write returns its status
    // without it.
    if (const int status = writeAll(out, err, built.value(), "code")) return status;
    if (!quiet) err << run.generated.notice << '\n';
    return 0;
}

}  // namespace

// By the time the handler runs, unwinding has destroyed the settings buffer and the other locals,
// which leaves memory for the message. Other exceptions pass through to the caller.
int runQuillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                  std::size_t maxSettingsBytes) {
    try {
        return quillonGen(arguments, in, out, err, maxSettingsBytes);
    } catch (const std::bad_alloc&) {
        return usageError(err, "out of memory");
    }
}

}  // namespace quillon::cli

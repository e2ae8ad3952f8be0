#include "cli/cli.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/settings_json.h"
#include "core/shell/editor_registry.h"
#include "core/shell/player.h"
#include "core/text/text.h"

namespace quillon::cli {

namespace {

constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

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
    "--open FILE starts from a project file, --save FILE writes one (kinds with project files).\n"
    "--player writes the Quillon player, quillon-player.js, which shows the effects in today's\n"
    "browsers: save it beside the page and add <script src=\"quillon-player.js\"></script> to it.\n"
    "Exit status: 0 code written, 1 settings refused (the editor's message on standard error),\n"
    "2 usage error. 'quillon-gen --list' shows the kinds and their fields.\n";

int usageError(std::ostream& err, const std::string& reason) {
    err << "quillon-gen: " << reason << '\n';
    return ExitUsage;
}

// Writes text that must arrive whole; a failed write is a usage error.
int writeAll(std::ostream& out, std::ostream& err, std::string_view text, std::string_view what) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) return usageError(err, "cannot write the " + std::string(what) + " to standard output");
    return 0;
}

std::string kindList() {
    std::string list;
    for (const EditorKind* kind : editorKinds()) {
        list += std::string(kind->cliName) + " - " + std::string(kind->description) + '\n';
        for (const FieldInfo& field : kind->fieldList()) list += "    " + field.key + " (" + field.shape + ")\n";
        if (kind->hasProjectFiles())
            list += "    --open FILE (start from a project file)\n    --save FILE (write the project file)\n";
    }
    return list;
}

// The settings text in a buffer with the parser's padding after it, read without zero-filling or
// copying: a file of known size in one read, a stream in growing chunks.
class SettingsBuffer {
public:
    explicit SettingsBuffer(std::size_t limit) : limit_(limit) {}

    std::string_view text() const { return {data_.get(), size_}; }

    // Reads all of `in` but never more than one byte past the limit; `expected` is the size when
    // it is known.
    std::optional<std::string> readFrom(std::istream& in, std::size_t expected) {
        if (expected > limit_) return tooLarge();
        std::size_t chunk = expected > 0 ? expected + 1 : std::size_t{1} << 16;
        for (;;) {
            chunk = std::min(chunk, limit_ + 1 - size_);
            reserve(size_ + chunk + settingsPadding());
            in.read(data_.get() + size_, static_cast<std::streamsize>(chunk));
            size_ += static_cast<std::size_t>(in.gcount());
            if (size_ > limit_) return tooLarge();
            if (in.bad()) return std::string("cannot be read");
            if (!in) return std::nullopt;  // the end
            chunk = std::max(chunk, size_);
        }
    }

private:
    std::string tooLarge() const {
        constexpr std::size_t MiB = std::size_t{1} << 20;
        const std::string limit = limit_ % (1024 * MiB) == 0 ? std::to_string(limit_ / (1024 * MiB)) + " GiB"
                                  : limit_ % MiB == 0        ? std::to_string(limit_ / MiB) + " MiB"
                                                             : std::to_string(limit_) + " bytes";
        return "is larger than the limit of " + limit;
    }

    void reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        std::unique_ptr<char[]> fresh(new char[capacity]);
        if (size_ > 0) std::memcpy(fresh.get(), data_.get(), size_);
        data_ = std::move(fresh);
        capacity_ = capacity;
    }

    std::size_t limit_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

std::optional<std::string> readSettingsSource(const std::string& source, std::istream& in, SettingsBuffer& buffer) {
    try {
        if (source == "-") return buffer.readFrom(in, 0);
        std::error_code error;
        const auto status = std::filesystem::status(source, error);
        if (!error && std::filesystem::is_directory(status)) return "is a directory";
        std::ifstream file(source, std::ios::binary);
        if (!file) return "cannot be opened";
        std::size_t expected = 0;
        if (std::filesystem::is_regular_file(status)) {
            const auto size = std::filesystem::file_size(source, error);
            if (!error) expected = static_cast<std::size_t>(size);
        }
        return buffer.readFrom(file, expected);
    } catch (const std::exception&) {
        return "cannot be read";
    }
}

}  // namespace

int runQuillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                  std::size_t maxSettingsBytes) {
    bool quiet = false;
    ProjectFiles files;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") return writeAll(out, err, Usage, "help");
        if (argument == "--version") return writeAll(out, err, "quillon-gen 3.2\n", "version");
        if (argument == "--list") return writeAll(out, err, kindList(), "list");
        if (argument == "--player") return writeAll(out, err, playerScript(), "player");
        if (argument == "--quiet" || argument == "-q") {
            quiet = true;
        } else if (argument == "--open" || argument == "--save") {
            if (i + 1 == arguments.size()) return usageError(err, "option " + argument + " needs a file");
            (argument == "--open" ? files.open : files.save) = arguments[++i];
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return usageError(err, "unknown option " + quotedName(argument));
        } else {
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

    SettingsValue settings = SettingsValue::object();
    std::string origin = "the settings";
    if (positional.size() == 2) {
        const std::string& source = positional[1];
        origin = source == "-" ? std::string("standard input") : "settings file " + quotedName(source);
        SettingsBuffer buffer(maxSettingsBytes);
        if (const auto problem = readSettingsSource(source, in, buffer))
            return usageError(err, origin + " " + *problem);
        auto parsed = parseSettings(buffer.text());
        if (const auto* problem = std::get_if<std::string>(&parsed))
            return usageError(err, "malformed JSON in " + origin + ": " + *problem);
        settings = std::move(std::get<SettingsValue>(parsed));
        if (settings.type != SettingsValue::Type::Object)
            return usageError(err, "the settings in " + origin + " must be a JSON object");
    }

    OutsideRun run = kind->runOutside(std::move(settings), files);
    if (!run.usageError.empty())
        return usageError(err, run.inSettings ? origin + ": " + run.usageError : run.usageError);
    for (const std::string& warning : run.warnings) err << warning << '\n';
    for (const std::string& message : run.generated.messages) err << message << '\n';
    const BuildResult& built = run.generated.built;
    if (!built.ok()) {
        err << built.message << '\n';
        return ExitRefused;
    }
    if (const int status = writeAll(out, err, built.code, "code")) return status;
    if (!quiet) err << run.generated.notice << '\n';
    return 0;
}

}  // namespace quillon::cli

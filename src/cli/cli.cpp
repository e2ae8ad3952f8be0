#include "cli/cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/settings_json.h"
#include "core/shell/editor_registry.h"
#include "core/text/text.h"

namespace quillon::cli {

namespace {

constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

constexpr const char* Usage =
    "usage: quillon-gen KIND [SETTINGS] [--quiet]\n"
    "       quillon-gen animation [SETTINGS] [--open FILE] [--save FILE] [--quiet]\n"
    "       quillon-gen --list\n"
    "       quillon-gen --help | --version\n"
    "\n"
    "Writes the code that the KIND's editor generates for the settings in the JSON file SETTINGS\n"
    "('-' reads standard input; without it every field keeps the value the editor opens with).\n"
    "The code goes to standard output, the editor's notice to standard error (unless --quiet).\n"
    "--open FILE starts from a project file, --save FILE writes one (kinds with project files).\n"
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

// Reads at most MaxSettingsBytes; more is refused without reading on.
std::optional<std::string> readLimited(std::istream& in, std::string& text) {
    text.clear();
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (text.size() + static_cast<std::size_t>(in.gcount()) > MaxSettingsBytes)
            return "larger than the limit of 1 GiB";
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return "cannot be read";
    return std::nullopt;
}

std::optional<std::string> readSettingsSource(const std::string& source, std::istream& in, std::string& text) {
    try {
        if (source == "-") return readLimited(in, text);
        std::error_code error;
        if (std::filesystem::is_directory(source, error)) return "is a directory";
        std::ifstream file(source, std::ios::binary);
        if (!file) return "cannot be opened";
        return readLimited(file, text);
    } catch (const std::exception&) {
        return "cannot be read";
    }
}

}  // namespace

int runQuillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    bool quiet = false;
    ProjectFiles files;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") return writeAll(out, err, Usage, "help");
        if (argument == "--version") return writeAll(out, err, "quillon-gen 3.2\n", "version");
        if (argument == "--list") return writeAll(out, err, kindList(), "list");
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
        return usageError(err, "kind " + quotedName(kind->cliName) + " has no project files; --open and --save do not apply");

    SettingsValue settings = SettingsValue::object();
    std::string origin = "the settings";
    if (positional.size() == 2) {
        const std::string& source = positional[1];
        origin = source == "-" ? std::string("standard input") : "settings file " + quotedName(source);
        std::string text;
        if (const auto problem = readSettingsSource(source, in, text)) return usageError(err, origin + " " + *problem);
        auto parsed = parseSettings(text);
        if (const auto* problem = std::get_if<std::string>(&parsed))
            return usageError(err, "malformed JSON in " + origin + ": " + *problem);
        settings = std::move(std::get<SettingsValue>(parsed));
        if (settings.type != SettingsValue::Type::Object)
            return usageError(err, "the settings in " + origin + " must be a JSON object");
    }

    OutsideRun run = kind->runOutside(std::move(settings), files);
    if (!run.usageError.empty()) return usageError(err, run.inSettings ? origin + ": " + run.usageError : run.usageError);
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

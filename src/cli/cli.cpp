#include "cli/cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/kind.h"

namespace quillon::cli {

namespace {

constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

constexpr const char* Usage =
    "usage: quillon-gen KIND [SETTINGS] [--quiet]\n"
    "       quillon-gen --list\n"
    "       quillon-gen --help | --version\n"
    "\n"
    "Writes the code that the KIND's editor generates for the settings in the JSON file SETTINGS\n"
    "('-' reads standard input; without it every field keeps the value the editor opens with).\n"
    "The code goes to standard output, the editor's notice to standard error (unless --quiet).\n"
    "Exit status: 0 code written, 1 settings refused (the editor's message on standard error),\n"
    "2 usage error. 'quillon-gen --list' shows the kinds and their fields.\n";

int usageError(std::ostream& err, const std::string& reason) {
    err << "quillon-gen: " << reason << '\n';
    return ExitUsage;
}

void listKinds(std::ostream& out) {
    for (const Kind& kind : allKinds()) {
        out << kind.name << " - " << kind.description << '\n';
        for (const FieldInfo& field : kind.fields)
            out << "    " << field.name << (field.type == FieldType::Flag ? " (true/false)" : " (text)") << '\n';
    }
}

bool readAll(std::istream& in, std::string& text) {
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return false;  // a directory, or a read error below the stream
    }
    return !in.bad();
}

}  // namespace

int runQuillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    bool quiet = false;
    std::vector<std::string> positional;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            out << Usage;
            return 0;
        }
        if (argument == "--version") {
            out << "quillon-gen 3.2\n";
            return 0;
        }
        if (argument == "--list") {
            listKinds(out);
            return 0;
        }
        if (argument == "--quiet" || argument == "-q") {
            quiet = true;
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return usageError(err, "unknown option '" + argument + "'");
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.empty()) return usageError(err, "no kind given; 'quillon-gen --list' shows the kinds");
    if (positional.size() > 2) return usageError(err, "too many arguments; give a kind and one settings file");

    const Kind* kind = nullptr;
    for (const Kind& candidate : allKinds())
        if (candidate.name == positional[0]) kind = &candidate;
    if (!kind) return usageError(err, "unknown kind '" + positional[0] + "'; 'quillon-gen --list' shows the kinds");

    nlohmann::json settings = nlohmann::json::object();
    if (positional.size() == 2) {
        const std::string& source = positional[1];
        std::string text;
        if (source == "-") {
            if (!readAll(in, text)) return usageError(err, "cannot read the settings from standard input");
        } else {
            std::error_code error;
            if (std::filesystem::is_directory(source, error))
                return usageError(err, "settings file '" + source + "' is a directory");
            std::ifstream file(source, std::ios::binary);
            if (!file) return usageError(err, "cannot open settings file '" + source + "'");
            if (!readAll(file, text)) return usageError(err, "cannot read settings file '" + source + "'");
        }
        const std::string origin = source == "-" ? std::string("standard input") : "'" + source + "'";
        try {
            settings = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& error) {
            std::string reason = error.what();
            if (const auto at = reason.find("parse error"); at != std::string::npos) reason = reason.substr(at);
            return usageError(err, "malformed JSON in " + origin + ": " + reason);
        }
        if (!settings.is_object()) return usageError(err, "the settings in " + origin + " must be a JSON object");
    }

    const auto result = kind->run(settings);
    if (const auto* problem = std::get_if<UsageError>(&result)) return usageError(err, problem->message);
    const auto& generated = std::get<Generated>(result);
    if (!generated.built.ok()) {
        err << generated.built.message << '\n';
        return ExitRefused;
    }
    out << generated.built.code;
    out.flush();
    if (!out) return usageError(err, "cannot write the code to standard output");
    if (!quiet) err << generated.notice << '\n';
    return 0;
}

}  // namespace quillon::cli

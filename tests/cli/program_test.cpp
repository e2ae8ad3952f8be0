// quillon-gen as a program of its own: what only a separate process shows (signals, memory limits).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/text/text.h"
#include "fakes/temp_files.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The program built beside the test programs.
fs::path program() {
    for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (fs::exists(folder / "quillon-gen")) return folder / "quillon-gen";
        if (folder == folder.root_path()) break;
    }
    return {};
}

struct Outcome {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string err;
};

struct Launch {
    std::vector<std::string> arguments;
    fs::path input;           // standard input
    bool readerGone = false;  // standard output is a pipe whose reader has gone
    rlim_t addressSpace = 0;  // a memory limit, when not 0
    fs::path output;          // standard output goes to this file, when given (else /dev/null)
};

Outcome runProgram(const testing::TempDirectory& directory, const Launch& launch) {
    const fs::path errors = directory / "stderr.txt";
    int pipeEnds[2] = {-1, -1};
    if (launch.readerGone) {
        EXPECT_EQ(::pipe(pipeEnds), 0);
        ::close(pipeEnds[0]);
    }
    const std::string path = program().string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open(launch.input.c_str(), O_RDONLY);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int out = launch.readerGone       ? pipeEnds[1]
                        : launch.output.empty() ? ::open("/dev/null", O_WRONLY)
                                                : ::open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (launch.addressSpace) {
            const rlimit limit{launch.addressSpace, launch.addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    if (launch.readerGone) ::close(pipeEnds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), testing::readFile(errors)};
}

class QuillonGenProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(program().empty()) << "quillon-gen is built beside the tests"; }
    testing::TempDirectory directory{"quillon-gen-program"};
};

TEST_F(QuillonGenProgram, AnOutputWhoseReaderWentAwayIsOneLineAndStatusTwo) {
    const fs::path settings = directory / "swirly.json";
    testing::writeFile(settings, R"({"text":")" + std::string(1 << 20, 'q') + R"(","width":"1","height":"2"})");
    const Outcome outcome = runProgram(directory, {{"swirly", "-"}, settings, true, 0, {}});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "quillon-gen: cannot write the code to standard output: Broken pipe\n");
}

// The project file would overwrite the code that standard output took: a save to the file that
// standard output is, under any of its names, is refused before anything is written.
TEST_F(QuillonGenProgram, ASaveToTheFileStandardOutputWritesIsAUsageError) {
    const fs::path settings = directory / "rows.json";
    testing::writeFile(settings, R"({"width":"1","height":"1","images":["a.gif"]})");
    const fs::path output = directory / "out.qla";
    fs::create_symlink(output, directory / "link.qla");
    for (const std::string& target : {std::string("/dev/stdout"), output.string(), (directory / "link.qla").string()}) {
        SCOPED_TRACE(target);
        const Launch launch{{"animation", settings.string(), "--save", target}, "/dev/null", false, 0, output};
        const Outcome outcome = runProgram(directory, launch);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err,
                  "quillon-gen: --save " + quotedName(target) + " is standard output, which holds the code\n");
        EXPECT_EQ(testing::readFile(output), "");
    }
    // Another file is saved as before, beside the code on standard output.
    const Launch launch{{"animation", settings.string(), "--save", (directory / "saved.qla").string(), "--quiet"},
                        "/dev/null",
                        false,
                        0,
                        output};
    EXPECT_EQ(runProgram(directory, launch).status, 0);
    EXPECT_NE(testing::readFile(output).find("<APPLET"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(directory / "saved.qla"));
}

// A program built with AddressSanitizer reserves far more address space than the limit allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

TEST_F(QuillonGenProgram, RunningOutOfMemoryIsOneLineAndStatusTwo) {
    if (Sanitized) GTEST_SKIP() << "the sanitizers need more address space than the limit";
    const fs::path settings = directory / "large.json";
    testing::writeFile(settings, R"({"text":")" + std::string(64 << 20, 'q') + R"(","width":"1","height":"2"})");
    const Outcome outcome =
        runProgram(directory, {{"swirly", settings.string(), "--quiet"}, "/dev/null", false, rlim_t{192} << 20, {}});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "quillon-gen: out of memory\n");
}

// Malformed settings made of little but structural characters are refused by the walk before
// parsing: the parser's index, four bytes for each of them, is never built.
TEST_F(QuillonGenProgram, MalformedSettingsAreRefusedWithoutTheParsersIndex) {
    if (Sanitized) GTEST_SKIP() << "the sanitizers need more address space than the limit";
    constexpr std::size_t Size = std::size_t{64} << 20;
    const std::pair<std::string, std::string> cases[] = {
        {R"({"text")" + std::string(Size, ':'),
         "line 1, column " + std::to_string(Size + 8) + ": the text ends inside an object or array"},
        {R"({"text")" + std::string(Size, ':') + "}",
         "line 1, column 9: The JSON document has an improper structure: missing or superfluous commas, braces, "
         "missing keys, etc."},
        {std::string(Size, '}'),
         "The JSON document has an improper structure: missing or superfluous commas, braces, missing keys, etc."},
    };
    for (const auto& [text, reason] : cases) {
        const fs::path settings = directory / "malformed.json";
        testing::writeFile(settings, text);
        const Outcome outcome = runProgram(
            directory, {{"swirly", settings.string(), "--quiet"}, "/dev/null", false, rlim_t{192} << 20, {}});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, "quillon-gen: malformed JSON in settings file " + quotedName(settings.string()) + ": " +
                                   reason + "\n");
    }
}

}  // namespace
}  // namespace quillon

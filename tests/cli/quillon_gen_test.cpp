#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/applets/swirly.h"

namespace quillon::cli {
namespace {

struct GenRun {
    int status;
    std::string out;
    std::string err;
};

GenRun gen(std::vector<std::string> arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runQuillonGen(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

class TempFile {
public:
    explicit TempFile(const std::string& content) {
        path_ = std::filesystem::temp_directory_path() /
                ("quillon-gen-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".json");
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

TEST(QuillonGen, SwirlyMatchesTheGenerator) {
    const GenRun run = gen({"swirly", "-"}, R"({"text":"Hi\nthere","width":"200","height":"75","fontName":"Arial"})");
    SwirlySettings s;
    s.text = "Hi\nthere";
    s.width = "200";
    s.height = "75";
    s.fontName = "Arial";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildSwirlyCode(s).code);
    EXPECT_EQ(run.err, swirlyNotice() + "\n");
}

TEST(QuillonGen, QuietLeavesStandardErrorEmpty) {
    TempFile file(R"({"text":"Hi","width":"1","height":"2"})");
    const GenRun run = gen({"swirly", file.path(), "--quiet"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("<APPLET CODE=Huewhirl.class HEIGHT=2 WIDTH=1>\r\n"));
}

TEST(QuillonGen, RefusedSettingsGiveTheWindowsMessage) {
    GenRun run = gen({"swirly"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Applet width and height properties are required.  Please enter them.\n");

    run = gen({"swirly", "-"}, R"({"width":"1","height":"2"})");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "You must type something in the text box.\n");
}

TEST(QuillonGen, UsageErrorsGiveOneLineAndStatusTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, ""},
        {{"sparkle"}, ""},
        {{"swirly", "/nonexistent/settings.json"}, ""},
        {{"swirly", "-"}, "{\"text\": \"Hi\""},         // truncated
        {{"swirly", "-"}, "[1, 2]"},                    // not an object
        {{"swirly", "-"}, "{\"colour\": \"red\"}"},     // unknown field
        {{"swirly", "-"}, "{\"width\": 200}"},          // wrong type
        {{"swirly", "-"}, "{\"text\": \"caf\xE9\"}"},   // not UTF-8
        {{"swirly", "-"}, ""},                          // empty input
        {{"swirly", "--frobnicate"}, ""},
        {{"swirly", "a.json", "b.json"}, ""},
        {{"swirly", std::filesystem::temp_directory_path().string()}, ""},  // a directory
    };
    for (const auto& [arguments, input] : cases) {
        const GenRun run = gen(arguments, input);
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_EQ(run.out, "") << input;
        ASSERT_FALSE(run.err.empty()) << input;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("quillon-gen: ")) << run.err;
    }
    EXPECT_NE(gen({"swirly", "-"}, "{\"colour\": \"red\"}").err.find("colour"), std::string::npos);
    EXPECT_NE(gen({"swirly", "-"}, "{\"width\": 200}").err.find("width"), std::string::npos);
}

TEST(QuillonGen, ListAndHelp) {
    const GenRun list = gen({"--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("swirly"), std::string::npos);
    EXPECT_NE(list.out.find("backgroundColor"), std::string::npos);
    const GenRun help = gen({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: quillon-gen KIND"), std::string::npos);
}

TEST(QuillonGen, LargeTextPassesThroughWhole) {
    const std::string text(50'000'000, 'q');
    const GenRun run = gen({"swirly", "-", "--quiet"}, R"({"width":"1","height":"2","text":")" + text + "\"}");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(text), std::string::npos);
}

}  // namespace
}  // namespace quillon::cli

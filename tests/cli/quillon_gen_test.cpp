/*
 * Drives runQuillonGen with argument lists and in-memory streams, and checks how it reads
 * settings, reports errors and writes code. Input passes through several gates in turn: the size
 * limit, the text and structure checks, the field names and types, and last the generator; many
 * tests feed input with more than one fault to pin which gate answers. Status 0 means code or a
 * listing was written, 1 that the generator refused the settings, and 2 a usage, input or output
 * error told in one line that starts with the program's name. Two tests call parseSettings
 * directly, where the parsed tree itself matters.
 */
#include "cli/cli.h"
#include "gen_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <sstream>

#include "cli/settings_json.h"
#include "core/text/text.h"
#include "fakes/temp_files.h"

#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"

namespace quillon::cli {
namespace {

// A settings file that exists as long as the object does, for tests that pass a file name instead
// of "-". The object must outlive the run that reads it.
class TempFile {
public:
    explicit TempFile(const std::string& content) {
        // The object's address goes into the name, so two objects alive at once in this process
        // get different files.
        path_ = std::filesystem::temp_directory_path() /
                ("quillon-gen-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".json");
        // The stream is a temporary, destroyed at the end of this statement, so the content is
        // flushed and the file closed before a test reads it. Binary mode keeps line breaks as
        // given.
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

TEST(QuillonGen, SwirlyMatchesTheGenerator) {
    // Inside the raw string, \n is the JSON escape and not a line break in the input; the reader
    // turns it into one line feed, which must then become CRLF.
    const GenRun run = gen({"swirly", "-"}, R"({"text":"Hi\nthere","width":"200","height":"75","fontName":"Arial"})");
    SwirlySettings s;
    s.text = "Hi\r\nthere";  // a line break reads as the editor's box gives it
    s.width = "200";
    s.height = "75";
    s.fontName = "Arial";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildSwirlyCode(s).value());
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
    // With no settings argument the fields stay unset and the generator refuses them with status
    // 1. This differs from "-" with empty input, which is a usage error with status 2.
    GenRun run = gen({"swirly"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Applet width and height properties are required.  Please enter them.\n");

    // The size is now complete, so the next check answers. Above, text and size were both missing
    // and the size was reported first.
    run = gen({"swirly", "-"}, R"({"width":"1","height":"2"})");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "You must type something in the text box.\n");
}

TEST(QuillonGen, UsageErrorsGiveOneLineAndStatusTwo) {
    // Each case is an argument list and the text of standard input, which stays empty where the
    // arguments alone are at fault.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, ""},
        {{"sparkle"}, ""},
        {{"swirly", "/nonexistent/settings.json"}, ""},
        {{"swirly", "-"}, "{\"text\": \"Hi\""},        // truncated
        {{"swirly", "-"}, "[1, 2]"},                   // not an object
        {{"swirly", "-"}, "{\"colour\": \"red\"}"},    // unknown field
        {{"swirly", "-"}, "{\"width\": 200}"},         // wrong type
        {{"swirly", "-"}, "{\"text\": \"caf\xE9\"}"},  // not UTF-8
        {{"swirly", "-"}, ""},                         // empty input
        {{"swirly", "--frobnicate"}, ""},
        {{"swirly", "a.json", "b.json"}, ""},
        {{"swirly", std::filesystem::temp_directory_path().string()}, ""},  // a directory
    };
    for (const auto& [arguments, input] : cases) {
        const GenRun run = gen(arguments, input);
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_EQ(run.out, "") << input;
        // Must stop the test on an empty message: size() - 1 would wrap round to npos, which is
        // also what find returns there, so the one-line check below would pass.
        ASSERT_FALSE(run.err.empty()) << input;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("quillon-gen: ")) << run.err;
    }
    // Beyond the shape of the line, the message has to name the field at fault, for an unknown
    // name as well as for a wrong type.
    EXPECT_NE(gen({"swirly", "-"}, "{\"colour\": \"red\"}").err.find("colour"), std::string::npos);
    EXPECT_NE(gen({"swirly", "-"}, "{\"width\": 200}").err.find("width"), std::string::npos);
}

TEST(QuillonGen, TypewriterMatchesTheGeneratorAndAbsentFieldsAreAsTheWindowLoads) {
    TypewriterSettings full;
    full.text = "Type\r\nme";
    full.fontName = "Courier";
    full.fontSize = "14";
    full.bold = true;
    full.italic = true;
    full.textColor = "Red  -                 255,0,0";
    full.backgroundImage = "paper.gif";
    full.backgroundColor = "0,128,255";
    full.loops = "10 times";
    full.width = "300";
    full.height = "40";
    full.speed = "0";
    // Fields not set here keep the struct's own defaults, so equal code for the short JSON shows
    // that absent fields leave those defaults alone.
    TypewriterSettings minimal;
    minimal.text = "Hello";
    minimal.width = "300";
    minimal.height = "40";
    const std::pair<std::string, TypewriterSettings> cases[] = {
        {R"({"text":"Type\r\nme","fontName":"Courier","fontSize":"14","bold":true,"italic":true,
             "textColor":"Red  -                 255,0,0","backgroundImage":"paper.gif",
             "backgroundColor":"0,128,255","loops":"10 times","width":"300","height":"40","speed":"0"})",
         full},
        {R"({"text":"Hello","width":"300","height":"40"})", minimal},
    };
    for (const auto& [json, settings] : cases) {
        const GenRun run = gen({"typewriter", "-"}, json);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, buildTypewriterCode(settings).value()) << json;
        EXPECT_EQ(run.err, typewriterNotice() + "\n");
    }
    // Absent loops and empty loops differ: leaving the field out gives CYCLE 0, while an explicit
    // "" leaves the CYCLE parameter out altogether.
    EXPECT_NE(
        gen({"typewriter", "-"}, R"({"text":"Hello","width":"3","height":"4"})").out.find("NAME=CYCLE VALUE=\"0\""),
        std::string::npos);
    EXPECT_EQ(gen({"typewriter", "-"}, R"({"text":"Hello","width":"3","height":"4","loops":""})").out.find("CYCLE"),
              std::string::npos);
}

TEST(QuillonGen, TypewriterRefusesWhatTheNumberChecksRejectAndPassesEmptyValues) {
    // Used by the accepting loop further down. The refusing loop builds its own JSON without a
    // full size, so that two checks compete.
    const std::string base = R"("text":"Hello","width":"300","height":"40")";
    // Each of these settings also lacks a width, a height or both, yet the answer is the number
    // message: the number checks run before the size check. A lone "." or "-" counts as not
    // positive too.
    for (const char* field : {R"("width":"-5")", R"("height":"-1")", R"("speed":"-20")", R"("fontSize":"0")",
                              R"("fontSize":".")", R"("fontSize":"-")"}) {
        const GenRun run = gen({"typewriter", "-"}, std::string("{") + R"("text":"Hello",)" + field + "}");
        EXPECT_EQ(run.status, 1) << field;
        EXPECT_EQ(run.out, "") << field;
        EXPECT_EQ(run.err, "This must be a positive value.\n") << field;
    }
    // Empty values pass the number checks, and so does a speed of "0", although a fontSize of "0"
    // is refused above.
    for (const char* field : {R"("fontSize":"")", R"("speed":"0")", R"("speed":"")", R"("fontSize":"12")"}) {
        const GenRun run = gen({"typewriter", "-", "--quiet"}, "{" + base + "," + field + "}");
        EXPECT_EQ(run.status, 0) << field;
        EXPECT_TRUE(run.out.ends_with("</APPLET>\r\n")) << field;
    }
    // The window's own Done messages still come after the typing checks.
    EXPECT_EQ(gen({"typewriter", "-"}, R"({"width":"300"})").err,
              "Applet width and height properties are required.  Please enter them.\n");
    // With the size complete and no number at fault, the missing text is what remains to be told.
    EXPECT_EQ(gen({"typewriter", "-"}, R"({"width":"300","height":"40"})").err,
              "You must type something in the text box.\n");
}

TEST(QuillonGen, TypewriterStylesAreBooleansAndTextsAreStrings) {
    // Neither the string "true", the number 1 nor null stands in for a boolean, and names are
    // matched by case, so "Bold" is an unknown field.
    for (const char* json : {R"({"bold":"true"})", R"({"italic":1})", R"({"bold":null})", R"({"width":300})",
                             R"({"loops":true})", R"({"Bold":true})"}) {
        const GenRun run = gen({"typewriter", "-"}, json);
        EXPECT_EQ(run.status, 2) << json;
        EXPECT_EQ(run.out, "") << json;
        EXPECT_TRUE(run.err.starts_with("quillon-gen: ")) << run.err;
    }
    EXPECT_NE(gen({"typewriter", "-"}, R"({"bold":"yes"})").err.find("'bold' must be true or false"),
              std::string::npos);
    // The listing shows the type beside the name, which tells a user that italic takes a boolean
    // and not a string.
    EXPECT_NE(gen({"--list"}).out.find("    italic (true/false)"), std::string::npos);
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

// Whatever bytes the input holds, a usage error is one line that names the problem.
TEST(QuillonGen, HostileInputGivesOneLineUsageErrors) {
    // The key "a" is no field of this kind, but the nesting limit answers first, so depth is
    // judged before names.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Forty levels are just moderately over the limit of 32, and here the field is a known one of
    // the wrong type; depth still wins over the type error.
    const std::string deepField = "{\"text\":" + std::string(40, '[') + std::string(40, ']') + "}";
    // Columns count from 1. In {"text":"caf\xE9"} the value's opening quote is column 9 and c, a,
    // f are 10 to 12, so the bad byte is reported at column 13. A string that never closes is
    // reported where it opens, not where the input ends.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a\nb":"x"})", "unknown field 'a\\nb'"},
        {R"({"a\u0000\r\t\u0007":"x"})", "unknown field 'a\\x00\\r\\t\\x07'"},
        {"{\"text\":1e999}", "standard input: field 'text' must be a string"},
        {"{\"text\":-1e999999999999}", "standard input: field 'text' must be a string"},
        {"{\"text\": 01}", "malformed number"},
        {"{\"bold\":tru}", "malformed literal"},
        {deep, "nested deeper than 32 levels"},
        {deepField, "nested deeper than 32 levels"},
        {"{\"text\":\"caf\xE9\"}", "line 1, column 13: not valid UTF-8"},
        {"{\n  \"text\": \"a\",\n  \"width\": }", "line 3, column 12"},
        {"{\"text\":\"a\x01\"}", "line 1, column 11: a control character in a string must be escaped"},
        {"{\"text\":\"a\\\"b", "line 1, column 9: a string opened here is never closed"},
        {"{\"text\":\"a\"} x", "line 1, column 14: more text after the settings"},
        {"{\"text\":\"a\"} ]", "line 1, column 14: more text after the settings"},
        {"{\"text\":[\"a\"", "line 1, column 13: the text ends inside an object or array"},
        {"{\"text\":\"two\\nlines\",\"fontName\":\"a\\nb\"}", "field 'fontName' must be one line"},
    };
    for (const auto& [input, expected] : cases) {
        const GenRun run = gen({"typewriter", "-"}, input);
        EXPECT_EQ(run.status, 2) << expected;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    }
    // A settings file's name is quoted the same way.
    testing::TempDirectory directory;
    // The file name itself holds a line break, which would split the message in two if it were
    // echoed raw.
    const auto named = directory / "set\ntings.json";
    testing::writeFile(named, "[]");
    const GenRun run = gen({"swirly", named.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("set\\ntings.json"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// A stream that takes nothing, like a full disk.
class FullBuffer : public std::streambuf {
protected:
    // Both ways of writing to a buffer, single characters and blocks, have to fail; if one of them
    // succeeded, an output using it would seem to have been written.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(QuillonGen, AFailedWriteIsReportedForEveryOutput) {
    // The three informational options and a normal run each write to the full stream. The input
    // below is valid, so nothing but the write can cause status 2.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--list"}, {"--version"}, {"--help"}, {"swirly", "-"}}) {
        FullBuffer full;
        std::ostream out(&full);
        std::istringstream in(R"({"text":"Hi","width":"1","height":"2"})");
        std::ostringstream err;
        EXPECT_EQ(runQuillonGen(arguments, in, out, err), 2) << arguments[0];
        EXPECT_TRUE(err.str().starts_with("quillon-gen: cannot write")) << err.str();
    }
}

TEST(QuillonGen, InputLargerThanTheLimitIsRefusedUnread) {
    // A stream that never ends, like /dev/zero; the reading stops just past the limit.
    class Endless : public std::streambuf {
    public:
        // Counts the bytes handed out in blocks, so the test can tell how far the reading went.
        std::size_t given = 0;

    protected:
        // Always fills the whole request and never reports an end, so only the reader's own limit
        // can stop the reading.
        std::streamsize xsgetn(char* into, std::streamsize count) override {
            std::memset(into, ' ', static_cast<std::size_t>(count));
            given += static_cast<std::size_t>(count);
            return count;
        }
        // Shows a space without storing anything in the buffer, so looking at the next character
        // never meets the end of the stream either.
        int_type underflow() override { return ' '; }
    } endless;
    std::istream in(&endless);
    std::ostringstream out;
    std::ostringstream err;
    // 1 MiB, passed as the last argument so that the test need not feed as much as the usual limit
    // would take.
    const std::size_t limit = std::size_t{1} << 20;
    EXPECT_EQ(runQuillonGen({"swirly", "-"}, in, out, err, limit), 2);
    EXPECT_EQ(err.str(), "quillon-gen: standard input is larger than the limit of 1 MiB\n");
    // One byte over the limit is allowed: reading 1048577 bytes is how input that is too large is
    // told from input of exactly 1048576.
    EXPECT_LE(endless.given, limit + 1);
}

TEST(QuillonGen, LargeTextPassesThroughWhole) {
    // Fifty million characters in a single string, which must come out as one unbroken run and not
    // be cut or split on the way.
    const std::string text(50'000'000, 'q');
    const GenRun run = gen({"swirly", "-", "--quiet"}, R"({"width":"1","height":"2","text":")" + text + "\"}");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(text), std::string::npos);
}

TEST(QuillonGen, TheSettingsMustBeAnObjectWhateverFollows) {
    // "5 6" and "nul" are malformed as well, but they get the same answer as the valid
    // non-objects: whether an object begins is decided before the rest is judged.
    for (const std::string input : {"5", "\"x\"", "null", "true", "[1, 2]", "5 6", "nul"}) {
        const GenRun run = gen({"swirly", "-"}, input);
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_EQ(run.err, "quillon-gen: the settings in standard input must be a JSON object\n") << input;
    }
}

TEST(QuillonGen, AUtf8ByteOrderMarkIsAccepted) {
    // The three bytes EF BB BF are the UTF-8 byte order mark. They must be skipped, not taken as
    // text before the object, and the code must equal that of the same settings without them.
    const GenRun run =
        gen({"swirly", "-", "--quiet"}, "\xEF\xBB\xBF{\"text\":\"Hi\",\"width\":\"1\",\"height\":\"2\"}");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, gen({"swirly", "-", "--quiet"}, R"({"text":"Hi","width":"1","height":"2"})").out);
}

TEST(QuillonGen, ASettingsFileThatCannotBeOpenedGivesTheReason) {
    testing::TempDirectory directory;
    // The link's target is its own name, so following it never ends and the system gives the
    // symbolic link error expected below.
    std::filesystem::create_symlink("loop.json", directory / "loop.json");
    // The first two fail on opening and carry the system's reason. /dev/zero opens well and fails
    // on its content, at the very first byte.
    const std::pair<std::string, std::string> cases[] = {
        {(directory / "gone.json").string(), "cannot be opened: No such file or directory"},
        {(directory / "loop.json").string(), "cannot be opened: Too many levels of symbolic links"},
        {"/dev/zero", "is not JSON text: a NUL byte at line 1, column 1"},
    };
    for (const auto& [file, reason] : cases) {
        const GenRun run = gen({"swirly", file});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "quillon-gen: settings file " + quotedName(file) + " " + reason + "\n");
    }
    const GenRun nul = gen({"swirly", "-"}, std::string("{\"text\":\n \"a\0", 13));
    EXPECT_EQ(nul.err, "quillon-gen: standard input is not JSON text: a NUL byte at line 2, column 4\n");
}

TEST(QuillonGen, EchoedNamesAreCutAndEscaped) {
    // A name of 50000 characters must be cut to MaxQuotedNameCharacters and marked with "...", so
    // the input cannot make the message arbitrarily long.
    const std::string key(50'000, 'k');
    GenRun run = gen({"swirly", "-"}, "{\"" + key + "\":1}");
    EXPECT_EQ(run.err,
              "quillon-gen: standard input: unknown field '" + std::string(MaxQuotedNameCharacters, 'k') + "...'\n");
    // C2 9B is the UTF-8 form of the control character U+009B, which a terminal may obey, so it is
    // shown escaped. The literal is split after \x9B because the 2 would otherwise be read as a
    // further hex digit.
    run = gen({"swirly", "-"},
              "{\"a\xC2\x9B"
              "2J\":1}");
    EXPECT_EQ(run.err, "quillon-gen: standard input: unknown field 'a\\u009B2J'\n");
}

TEST(QuillonGen, SaveToStandardOutputIsAUsageError) {
    // The settings are valid, so the refusal is due to the options alone, and it comes before any
    // code is written.
    const GenRun run = gen({"animation", "-", "--save", "-"}, R"({"width":"1","height":"1","images":["a.gif"]})");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "quillon-gen: --save needs a file name: standard output holds the code ('./-' names a file '-')\n");
    EXPECT_NE(gen({"--help"}).out.find("'--save -' is a usage error"), std::string::npos);
}

TEST(QuillonGen, ListsLongerThanAnyAuthorsAreRefusedWhileRead) {
    std::string rows = "{\"images\":[";
    // The <= makes one entry more than MaxListEntries. The entries are also of the wrong shape for
    // images, but the count is what is reported.
    for (std::size_t i = 0; i <= MaxListEntries; ++i) rows += "[],";
    // Overwrites the last comma with the closing bracket, so that the list is well-formed and its
    // length is the sole thing tested.
    rows.back() = ']';
    rows += '}';
    GenRun run = gen({"animation", "-"}, rows);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("more than 1000000 entries in one list"), std::string::npos) << run.err;
    EXPECT_NE(gen({"--list"}).out.find("at most 1000000 entries"), std::string::npos);

    // Commas and escaped quotes in strings are no entries: a list of exactly the limit is read.
    std::string full = "{\"k\":[";
    for (std::size_t i = 0; i < MaxListEntries; ++i) full += "\"a,\\\",[b\",";
    full.back() = ']';
    full += '}';
    // parseSettings needs spare bytes after the text it is given. They are appended to the string
    // and then left out of the view, so they are readable but not part of the settings.
    full.append(settingsPadding(), ' ');
    const auto parsed = parseSettings(std::string_view(full).substr(0, full.size() - settingsPadding()));
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value().members.at(0).second.items.size(), MaxListEntries);

    // Lists within lists are counted together, before the parser reads them.
    std::string nested = "{\"images\":[";
    // Nine lists of 1000000 entries each: every one is within the limit for a single list, but
    // together they pass the 8000000 allowed for the whole settings.
    for (int list = 0; list < 9; ++list) {
        nested += '[';
        // Stops one short of the limit because the line after the loop adds the last entry, the
        // one without a comma.
        for (std::size_t i = 0; i + 1 < MaxListEntries; ++i) nested += "0,";
        nested += "0],";
    }
    nested.back() = ']';
    nested += '}';
    run = gen({"animation", "-"}, nested);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(": more than 8000000 entries in the settings\n"), std::string::npos) << run.err;
}

// Malformed settings of more tokens than a quarter of their bytes are refused by the walk before
// parsing, for the reason and at the place the parser gives.
TEST(QuillonGen, DenseMalformedSettingsAreRefusedBeforeParsing) {
    // The parser's wording for a structural fault. Several cases share it, some with a position
    // and some without.
    const std::string tape =
        "The JSON document has an improper structure: missing or superfluous commas, braces, missing keys, etc.";
    // With the 7 characters of {"text" before them, the colons end at column 100007, so a text
    // that ends there is reported at column 100008.
    const std::string many(100'000, ':');
    // The opening is 11 characters and each "{}," adds 3, so the rows end at column 300011.
    // Whatever a case appends starts at column 300012, which is where most of the expected
    // positions come from.
    std::string rows = "{\"images\":[";
    for (int i = 0; i < 100'000; ++i) rows += "{},";
    // Order matters where a case has two faults. In the rows followed by ]} and a string with a
    // control character, the superfluous comma comes earlier in the text, yet the bad string at
    // column 300016 is reported: faults in strings are found before faults of structure.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"text\"" + many, "line 1, column 100008: the text ends inside an object or array"},
        {"{\"text\"" + many + "}", "line 1, column 9: " + tape},
        {std::string(100'000, '}'), tape},
        {std::string(100'000, ']'), tape},
        {"{\n\"text\":\"a\"" + std::string(100'000, '}'), "line 2, column 12: more text after the settings"},
        {rows + "]}", "line 1, column 300012: " + tape},
        {rows + "{}}}", "line 1, column 300014: " + tape},
        {rows + "x]}", "line 1, column 300012: " + tape},
        {rows + "tru\"e\"]}", "line 1, column 300012: malformed literal"},
        {rows + "1\"\"]}", "line 1, column 300012: malformed number"},
        {rows + "{}]}" + std::string(100'000, ' ') + "\xFF", "line 1, column 400016: not valid UTF-8"},
        {rows + "]}\"a\x01\"", "line 1, column 300016: a control character in a string must be escaped"},
        {rows + "]}\"a", "line 1, column 300014: a string opened here is never closed"},
        {"[" + many, "the settings in standard input must be a JSON object"},
        {"-" + many, "the settings in standard input must be a JSON object"},
    };
    for (const auto& [input, expected] : cases) {
        // Names the case in any failure below by its expected message, as the inputs are far too
        // long to print.
        SCOPED_TRACE(expected);
        const GenRun run = gen({"animation", "-"}, input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    }
    // Well-formed settings of as many tokens are read as ever.
    EXPECT_EQ(gen({"animation", "-", "--quiet"}, rows + "{}],\"width\":\"4\",\"height\":\"3\"}").status, 0);
}

TEST(QuillonGen, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    std::string text = "{";
    // Forty different keys, k0 to k39, each with its own number as value, so a member's index
    // shows whether the order was kept.
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats k3 three times at the end. The member must stay at index 3 and hold "again 2", the
    // last of the three values, and the count must remain 40.
    for (int round = 0; round < 3; ++round) text += "\"k3\":\"again " + std::to_string(round) + "\",";
    text += "\"k0\":true}";
    text.append(settingsPadding(), ' ');
    const auto parsed = parseSettings(std::string_view(text).substr(0, text.size() - settingsPadding()));
    ASSERT_TRUE(parsed.ok());
    // Points into parsed, which has to stay alive while the members are read.
    const SettingsValue* settings = &parsed.value();
    ASSERT_EQ(settings->members.size(), 40u);
    EXPECT_EQ(settings->members[3].first, "k3");
    EXPECT_EQ(settings->members[3].second.text, "again 2");
    // k0 began as the number 0 and was repeated as true, so a repeat replaces the type along with
    // the value.
    EXPECT_EQ(settings->members[0].second.type, SettingsValue::Type::Boolean);

    // The same rule seen through a whole run: the second text wins, and the repeat is no error.
    const GenRun run = gen({"swirly", "-", "--quiet"}, R"({"text":"a","width":"1","height":"2","text":"b"})");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"b\""), std::string::npos);
}

}  // namespace
}  // namespace quillon::cli

/*
 * Runs the command line generator's animation kind through gen and checks its exit status,
 * standard output, standard error and the files it leaves. Expected code comes from
 * buildAnimationCode on settings filled in by hand, so the tests check how input is read and
 * reported rather than the generated text in detail. The statuses expected are 0 for generated
 * code, even with warnings, 1 when Done's checks refuse the settings, and 2 for input or files
 * that cannot be used. Project files are written and read in a temporary folder belonging to the
 * fixture.
 */
#include "cli/cli.h"
#include "cli/settings_json.h"
#include "gen_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "core/animation/animation.h"
#include "core/animation/project_file.h"
#include "core/shell/editor_registry.h"
#include "core/text/text.h"
#include "fakes/temp_files.h"

namespace quillon::cli {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so files saved by one test are not in the folder
// of the next.
class AnimationGen : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (temp_ / name).string(); }
    quillon::testing::TempDirectory temp_{"quillon-gen-animation"};
};

// Covers a row given as a bare string, one with all five fields and one with only its image. The
// raw strings need their own delimiter because slidein(3)" contains the )" that would end a plain
// one.
constexpr const char* ThreeRows =
    R"json({"width":"300","height":"200","backgroundColor":"0,0,255","images":["a.gif",)json"
    R"json({"imageFile":"b.gif","pause":"-1","transition":"slidein(3)","url":"http://x","sound":"s.au"},)json"
    R"json({"imageFile":"c.gif"}]})json";

// The same settings as ThreeRows, built without the JSON reader; a change to one needs the same
// change to the other. The middle row is filled by position: image, pause, transition, url, sound.
AnimationSettings threeRows() {
    AnimationSettings s;
    s.width = "300";
    s.height = "200";
    s.backgroundColor = "0,0,255";
    s.images = {{.imageFile = "a.gif"}, {"b.gif", "-1", "slidein(3)", "http://x", "s.au"}, {.imageFile = "c.gif"}};
    return s;
}

TEST_F(AnimationGen, RowsGiveTheWindowsCode) {
    const GenRun run = gen({"animation", "-"}, ThreeRows);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildAnimationCode(threeRows()));
    // Without --quiet the notice goes to standard error, which leaves standard output holding the
    // code alone.
    EXPECT_EQ(run.err, animationNotice() + "\n");
}

TEST_F(AnimationGen, TypingWarningsComeBeforeTheNoticeInWindowOrder) {
    // The JSON gives height before width, yet the width warning is expected first. Rows 1 and 3
    // have pauses below -2 and give one warning each; the bare string between them gives none.
    const GenRun run = gen({"animation", "-", "--quiet"},
                           R"({"height":"-1","width":"abc","images":[{"pause":"-3"},"b.gif",{"pause":"-9"}]})");
    EXPECT_EQ(run.status, 0);
    // The message keeps its inner \r\n breaks, and only its end is a plain \n.
    const std::string pause =
        "Enter a number greater than -3 for Pauses.\r\n"
        "Use -1 to pause until user clicks mouse on animation.\r\n"
        "Use -2 to pause until user moves mouse over animation.\n";
    EXPECT_EQ(run.err, "Enter a positive number for Applet Width.\nEnter a positive number for Applet Height.\n" +
                           pause + pause);
    // Warnings do not correct anything: abc and -1 reach the applet tag as typed.
    EXPECT_TRUE(run.out.starts_with("<APPLET CODE=Reelmotion WIDTH=abc HEIGHT=-1>\r\n"));
}

TEST_F(AnimationGen, DoneRefusalsAndUsageErrors) {
    struct Case {
        const char* settings;
        int status;
        std::string err;
    };
    // Status 1 stands for settings that read well but fail Done's checks, and their message is
    // compared whole. Status 2 stands for a wrong shape, where the text is only a fragment to look
    // for and an empty one asks for the general checks alone. Rows in messages count from 1, so
    // the [] after "a.gif" is row 2.
    const Case cases[] = {
        {R"({"width":"1","height":"1"})", 1, "You must enter an image into the Animation Image List.\n"},
        {R"({"images":["a.gif"],"height":"1"})", 1,
         "Applet width and height properties are required.  Please enter them.\n"},
        {R"({"images":"a.gif"})", 2, ""},
        {R"({"images":[3]})", 2, ""},
        {R"({"images":[{"file":"a.gif"}]})", 2, ""},
        {R"({"images":[{"pause":5}]})", 2, ""},
        {R"({"images":[null]})", 2, ""},
        {R"({"images":[{"url":"x\ny"}]})", 2, ""},
        {R"({"images":["a\n.gif"]})", 2, ""},
        // The first entry a row cannot be is the one named, however many follow it.
        {R"({"images":["a.gif",[],"b.gif",[[]],{"x":1}]})", 2, "row 2: must be an object or a string"},
        {R"({"images":["a\n.gif",[],null]})", 2, "row 1: must be one line"},
        {R"({"images":["a.gif",{"url":"x","pause":5,"sound":"y"}]})", 2, "row 2: 'pause' must be a string"},
        {R"({"images":["a.gif",{"url":"x","bogus":{},"pause":"5"}]})", 2, "row 2: unknown field 'bogus'"},
    };
    for (const Case& c : cases) {
        const GenRun run = gen({"animation", "-"}, c.settings);
        EXPECT_EQ(run.status, c.status) << c.settings;
        EXPECT_EQ(run.out, "") << c.settings;
        if (c.status == 1) {
            EXPECT_EQ(run.err, c.err) << c.settings;
        } else {
            EXPECT_TRUE(run.err.starts_with("quillon-gen: ")) << run.err;
            EXPECT_NE(run.err.find("'images'"), std::string::npos) << run.err;
            // The first line break must be the last character, so the error is exactly one line.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
            if (!c.err.empty()) {
                EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
            }
        }
    }
}

// Lists of rows read from rows held compactly give the same settings, code and messages as the
// same lists read from the plain tree, for the animation's image table and the billboard's boxes.
TEST_F(AnimationGen, RowsHeldCompactlyReadAsTheTreeReadsThem) {
    // Mixes lists that read well with ones holding a repeated key, an unknown field, a line break
    // or a string where an object belongs, so that errors are compared as well as code.
    const std::pair<const char*, const char*> cases[] = {
        // kind, settings
        {"animation", ThreeRows},
        {"animation", R"({"width":"1","height":"1","images":[{"pause":"5","imageFile":"a","pause":"7"},"b"]})"},
        {"animation", R"({"images":[{"imageFile":"a"},{"file":"a.gif"}]})"},
        {"animation", R"({"images":["a.gif",{"url":"x\ny"}]})"},
        {"animation", R"({"images":["a.gif","b\r.gif"]})"},
        {"billboard", R"({"images":["a.gif","b.gif"],"imageSettings":[{"url":"http://x/","direction":"Up"},{}],)"
                      R"("width":"1","height":"1"})"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":[{"link":"x"}]})"},
        {"billboard", R"({"images":["a.gif"],"imageSettings":["http://x"]})"},
        {"billboard", R"({"images":["a\n.gif"],"imageSettings":[{"target":"x\r"}]})"},
    };
    // The parser is given readable bytes past the end of the text: the string grows by
    // settingsPadding(), while the view keeps the original length.
    const auto parsed = [](const std::string& text, SettingsShape shape) {
        std::string padded = text;
        padded.resize(text.size() + settingsPadding());
        auto settings = parseSettings(std::string_view(padded.data(), text.size()), shape);
        EXPECT_TRUE(settings.ok()) << settings.message();
        return std::move(settings).value();
    };
    for (const auto& [kindName, settings] : cases) {
        SCOPED_TRACE(settings);
        const EditorKind* kind = editorKindNamed(kindName);
        ASSERT_NE(kind, nullptr);
        SettingsValue compact = parsed(settings, SettingsShape::CompactRows);
        // Proves that at least one member really is held as compact rows; otherwise the comparison
        // below would set a tree against a tree and pass for nothing.
        EXPECT_TRUE(std::any_of(compact.members.begin(), compact.members.end(),
                                [](const auto& member) { return member.second.rows != nullptr; }));
        const OutsideRun fromRows = kind->runOutside(std::move(compact), {});
        const OutsideRun fromTree = kind->runOutside(parsed(settings, SettingsShape::Tree), {});
        EXPECT_EQ(fromRows.usageError, fromTree.usageError);
        EXPECT_EQ(fromRows.warnings, fromTree.warnings);
        EXPECT_EQ(fromRows.generated.messages, fromTree.generated.messages);
        // An assertion rather than an expectation, because value() is read below from both results
        // on the strength of this one check.
        ASSERT_EQ(fromRows.generated.built.ok(), fromTree.generated.built.ok());
        if (fromTree.generated.built.ok()) {
            EXPECT_EQ(fromRows.generated.built.value(), fromTree.generated.built.value());
        }
    }
}

// Rows whose texts lie in the table's own order (keys in column order, none repeated) are read
// without copying their texts, any others by copying: both give the same table.
TEST_F(AnimationGen, RowsGiveTheSameTableWhateverTheOrderOfTheirKeys) {
    const char* const rows[] = {
        // in column order
        R"j(["a.gif",{"imageFile":"b.gif","pause":"-1","transition":"slidein(3)","url":"http://x","sound":"s.au"},)j"
        R"j({"imageFile":"c.gif"}])j",
        R"j(["a\u002egif",{"imageFile":"b.gif","pause":"-1","transition":"slidein(3)","url":"http:\/\/x",)j"
        R"j("sound":"s.au"},{"imageFile":"c.gif","pause":"","sound":""}])j",
        // keys in another order, a key given twice, the last row out of order
        R"j(["a.gif",{"sound":"s.au","url":"http://x","imageFile":"b.gif","transition":"slidein(3)","pause":"-1"},)j"
        R"j({"imageFile":"c.gif"}])j",
        R"j(["a.gif",{"imageFile":"x.gif","pause":"-1","transition":"slidein(3)","url":"http://x","sound":"s.au",)j"
        R"j("imageFile":"b.gif"},{"imageFile":"c.gif"}])j",
        R"j(["a.gif",{"imageFile":"b.gif","pause":"-1","transition":"slidein(3)","url":"http://x","sound":"s.au"},)j"
        R"j({"pause":"100","imageFile":"c.gif"}])j",
    };
    for (const char* images : rows) {
        SCOPED_TRACE(images);
        const GenRun run =
            gen({"animation", "-", "--quiet"},
                std::string(R"({"width":"300","height":"200","backgroundColor":"0,0,255","images":)") + images + "}");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, buildAnimationCode(threeRows()));
    }
}

TEST_F(AnimationGen, SaveWritesTheProjectFileAfterDonesChecks) {
    const std::string file = path("saved.qla");
    GenRun run = gen({"animation", "-", "--save", file}, ThreeRows);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildAnimationCode(threeRows()));
    const AnimationSettings s = threeRows();
    // The file is compared byte for byte with the record built from the same settings, its rows
    // joined into columns.
    EXPECT_EQ(quillon::testing::readFile(file), animationProjectRecord(s, joinAnimationColumns(s.images)));

    const std::string refused = path("refused.qla");
    // An image without width or height fails Done's checks, and no file may be left behind by the
    // refused run.
    run = gen({"animation", "-", "--save", refused}, R"({"images":["a.gif"]})");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(refused));

    // The parent folder does not exist, so the save fails although the settings are good. The code
    // must then be held back from standard output too.
    const std::string unwritable = path("no/such/dir.qla");
    run = gen({"animation", "-", "--save", unwritable}, ThreeRows);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillon-gen: cannot write the project file '" + unwritable + "': No such file or directory\n");
}

TEST_F(AnimationGen, OpenReadsTheProjectThenAppliesTheSettingsOnTop) {
    const std::string file = path("in.qla");
    // The record holds width, height and loops, then the images joined by "|" and the row columns.
    // The columns are shorter than the image list: "7" and "Random" belong to a.gif, and b.gif
    // gets no values.
    std::ofstream(file, std::ios::binary)
        << "\"300\",\"200\",\"2 times\",\"a.gif|b.gif\",\"7\",\"\",\"Random\",\"\"\r\n";
    const GenRun run = gen({"animation", "-", "--open", file}, R"({"width":"640","backgroundColor":"1,2,3"})");
    EXPECT_EQ(run.status, 0) << run.err;
    AnimationSettings s;
    // Width comes from the settings given on top, while height and loops, which they do not name,
    // stay as the project has them.
    s.width = "640";
    s.height = "200";
    s.loops = "2 times";
    s.backgroundColor = "1,2,3";
    s.images = {{"a.gif", "7", "Random", "", ""}, {.imageFile = "b.gif"}};
    EXPECT_EQ(run.out, buildAnimationCode(s));

    // A list of images replaces the project's rows as a whole instead of adding to them; the size
    // still comes from the file.
    const GenRun rows = gen({"animation", "-", "--open", file}, R"({"images":["z.gif"]})");
    EXPECT_NE(rows.out.find("FRAMES VALUE=\"z.gif\""), std::string::npos);
    EXPECT_NE(rows.out.find("WIDTH=300 HEIGHT=200"), std::string::npos);
}

TEST_F(AnimationGen, OpenAndSaveRoundTrip) {
    const std::string file = path("round.qla");
    ASSERT_EQ(gen({"animation", "-", "--save", file, "--quiet"}, ThreeRows).status, 0);
    // No "-" and no settings text here: the project file alone supplies everything.
    const GenRun reopened = gen({"animation", "--open", file, "--quiet"});
    EXPECT_EQ(reopened.status, 0);
    AnimationSettings s = threeRows();
    s.backgroundColor.clear();  // not stored
    EXPECT_EQ(reopened.out, buildAnimationCode(s));
}

TEST_F(AnimationGen, SaveKeepsTheProjectsOtherNameAndOpenClearsWhatAKilledSaveLeft) {
    const std::string file = path("shared.qla");
    ASSERT_EQ(
        gen({"animation", "-", "--save", file, "--quiet"}, R"({"width":"1","height":"1","images":["a.gif"]})").status,
        0);
    // A second name for the same file on disk. A save that put a new file in place of the old one
    // would leave this name with the earlier contents and reduce the link count to 1.
    fs::create_hard_link(file, path("also.qla"));
    ASSERT_EQ(gen({"animation", "-", "--save", file, "--quiet"}, ThreeRows).status, 0);
    EXPECT_EQ(quillon::testing::readFile(path("also.qla")), quillon::testing::readFile(file));
    EXPECT_EQ(fs::hard_link_count(file), 2u);

    // The name is the project's own followed by 16 hexadecimal digits and .tmp, the form that
    // opening the project is expected to clear away.
    quillon::testing::writeFile(path("shared.qla.0123456789abcdef.tmp"), "a copy a killed save left");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // older than the next run
    EXPECT_EQ(gen({"animation", "--open", file, "--quiet"}).status, 0);
    // The exact listing shows that the leftover is gone and that both names of the project are
    // still there.
    EXPECT_EQ(quillon::testing::filesIn(temp_.path()), (std::vector<std::string>{"also.qla", "shared.qla"}));
}

TEST_F(AnimationGen, OpenTellsHowManyRowsWereLeftOutBeforeTheTypingWarnings) {
    const std::string file = path("big.qla");
    std::string images;
    // Makes 0.gif to 32.gif, 33 names joined by "|". The first 31 end at 30.gif, which leaves out
    // 31.gif and 32.gif.
    for (int i = 0; i < 33; ++i) images += (i ? "|" : "") + std::to_string(i) + ".gif";
    std::ofstream(file, std::ios::binary) << "\"-5\",\"1\",\"\",\"" + images + "\"\r\n";
    const GenRun run = gen({"animation", "--open", file, "--quiet"});
    EXPECT_EQ(run.status, 0);
    // The width of -5 adds a typing warning, which must follow the message about the rows left
    // out.
    EXPECT_EQ(run.err, "The animation file \"" + file +
                           "\" holds 33 images; only the first 31 were opened and 2 were left out.\n"
                           "Enter a positive number for Applet Width.\n");
    // The closing quote right after 30.gif shows that it is the last image in the list.
    EXPECT_NE(run.out.find("|30.gif\""), std::string::npos);
    EXPECT_EQ(run.out.find("31.gif"), std::string::npos);
}

// Crafted file names (a line break, a terminal escape, a thousand characters) reach every message
// quoted: one line each, no raw control character, at most the quoting's length of the name.
TEST_F(AnimationGen, NamesInMessagesAreQuotedOnOneLine) {
    // Adds 201 characters at a time until the path reaches 1000. The length is spread over several
    // folders because file systems commonly limit a single name to 255 bytes.
    std::string longFolder = temp_.path().string();
    while (longFolder.size() < 1000) longFolder += "/" + std::string(200, 'd');
    fs::create_directories(longFolder);
    // The bytes C2 9B are the UTF-8 form of U+009B, a control character that some terminals take
    // as the start of an escape sequence. That literal is split because a hexadecimal escape would
    // otherwise swallow the 2 that follows.
    const std::string names[] = {path("two\nlines.qla"), path("clear\x1b[2J\x1b[31mred.qla"),
                                 path("c1\xC2\x9B"
                                      "2J.qla"),
                                 longFolder + "/long.qla"};
    std::string images;
    for (int i = 0; i < 33; ++i) images += (i ? "|" : "") + std::to_string(i) + ".gif";
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters. U+009B takes two bytes, so it is searched for separately.
    const auto plainLines = [](const std::string& err) {
        for (const char c : err)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F') return false;
        return err.find("\xC2\x9B") == std::string::npos;
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(quotedName(name));
        std::ofstream(name, std::ios::binary) << "\"1\",\"1\",\"\",\"" + images + "\"\r\n";
        GenRun run = gen({"animation", "--open", name, "--quiet"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "The animation file " + quotedName(name, '"') +
                               " holds 33 images; only the first 31 were opened and 2 were left out.\n");
        EXPECT_TRUE(plainLines(run.err));
        // The long path alone has over 1000 characters, so this holds only if the quoting shortens
        // it.
        EXPECT_LT(run.err.size(), 300u);

        // The save's refusal names the file and the target of its link.
        const std::string fifo = name + ".fifo";
        // A FIFO exists but is not a regular file. The save has to refuse it before writing, as
        // opening one to write normally waits for a reader.
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string link = path("link.qla");
        // The link has the same name in each round, so the one from the round before must go
        // first; removing a missing file is no error.
        fs::remove(link);
        fs::create_symlink(fifo, link);
        run = gen({"animation", "-", "--save", link}, ThreeRows);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "quillon-gen: cannot write the project file " + quotedName(link) +
                               ": Not a regular file (the link leads to " + quotedName(fifo) + ", a FIFO)\n");
        EXPECT_TRUE(plainLines(run.err));
        EXPECT_LT(run.err.size(), 300u);

        // Named directly, the FIFO gets the shorter message, without the part about a link.
        run = gen({"animation", "-", "--save", fifo}, ThreeRows);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "quillon-gen: cannot write the project file " + quotedName(fifo) + ": Not a regular file (a FIFO)\n");
        EXPECT_TRUE(plainLines(run.err));
    }
}

TEST_F(AnimationGen, OpenOfAnUnreadableFileIsAUsageError) {
    const std::string missing = path("missing.qla");
    // The settings given are complete, so the only thing that can fail is reading the project; the
    // run must not fall back on them and print code.
    const GenRun run = gen({"animation", "-", "--open", missing}, ThreeRows);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillon-gen: cannot read the project file '" + missing + "': No such file or directory\n");
}

TEST_F(AnimationGen, ListShowsTheRowShapeAndBothOptions) {
    const GenRun run = gen({"--list"});
    const auto at = run.out.find("animation");
    // Stops the test here if the name is missing, since substr would throw on that position.
    ASSERT_NE(at, std::string::npos);
    // The section runs up to the next blank line, so words from other kinds listed later cannot
    // satisfy the checks. If it is the last section, the length becomes very large and substr cuts
    // it at the end of the text.
    const std::string section = run.out.substr(at, run.out.find("\n\n", at) - at);
    for (const char* expected : {"images", "imageFile", "pause", "transition", "url", "sound", "--open FILE",
                                 "--save FILE", "width", "height", "backgroundColor", "loops"})
        EXPECT_NE(section.find(expected), std::string::npos) << expected << " in\n" << section;
}

}  // namespace
}  // namespace quillon::cli

#include "cli/cli.h"
#include "cli/settings_json.h"
#include "gen_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/animation/animation.h"
#include "core/animation/project_file.h"
#include "core/shell/editor_registry.h"
#include "fakes/temp_files.h"

namespace quillon::cli {
namespace {

namespace fs = std::filesystem;

class AnimationGen : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (temp_ / name).string(); }
    quillon::testing::TempDirectory temp_{"quillon-gen-animation"};
};

constexpr const char* ThreeRows =
    R"json({"width":"300","height":"200","backgroundColor":"0,0,255","images":["a.gif",)json"
    R"json({"imageFile":"b.gif","pause":"-1","transition":"slidein(3)","url":"http://x","sound":"s.au"},)json"
    R"json({"imageFile":"c.gif"}]})json";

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
    EXPECT_EQ(run.err, animationNotice() + "\n");
}

TEST_F(AnimationGen, TypingWarningsComeBeforeTheNoticeInWindowOrder) {
    const GenRun run = gen({"animation", "-", "--quiet"},
                           R"({"height":"-1","width":"abc","images":[{"pause":"-3"},"b.gif",{"pause":"-9"}]})");
    EXPECT_EQ(run.status, 0);
    const std::string pause =
        "Enter a number greater than -3 for Pauses.\r\n"
        "Use -1 to pause until user clicks mouse on animation.\r\n"
        "Use -2 to pause until user moves mouse over animation.\n";
    EXPECT_EQ(run.err, "Enter a positive number for Applet Width.\nEnter a positive number for Applet Height.\n" +
                           pause + pause);
    EXPECT_TRUE(run.out.starts_with("<APPLET CODE=Reelmotion WIDTH=abc HEIGHT=-1>\r\n"));
}

TEST_F(AnimationGen, DoneRefusalsAndUsageErrors) {
    struct Case {
        const char* settings;
        int status;
        std::string err;
    };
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
        EXPECT_TRUE(std::any_of(compact.members.begin(), compact.members.end(),
                                [](const auto& member) { return member.second.rows != nullptr; }));
        const OutsideRun fromRows = kind->runOutside(std::move(compact), {});
        const OutsideRun fromTree = kind->runOutside(parsed(settings, SettingsShape::Tree), {});
        EXPECT_EQ(fromRows.usageError, fromTree.usageError);
        EXPECT_EQ(fromRows.warnings, fromTree.warnings);
        EXPECT_EQ(fromRows.generated.messages, fromTree.generated.messages);
        ASSERT_EQ(fromRows.generated.built.ok(), fromTree.generated.built.ok());
        if (fromTree.generated.built.ok()) {
            EXPECT_EQ(fromRows.generated.built.value(), fromTree.generated.built.value());
        }
    }
}

TEST_F(AnimationGen, SaveWritesTheProjectFileAfterDonesChecks) {
    const std::string file = path("saved.qla");
    GenRun run = gen({"animation", "-", "--save", file}, ThreeRows);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, buildAnimationCode(threeRows()));
    const AnimationSettings s = threeRows();
    EXPECT_EQ(quillon::testing::readFile(file), animationProjectRecord(s, joinAnimationColumns(s.images)));

    const std::string refused = path("refused.qla");
    run = gen({"animation", "-", "--save", refused}, R"({"images":["a.gif"]})");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(refused));

    const std::string unwritable = path("no/such/dir.qla");
    run = gen({"animation", "-", "--save", unwritable}, ThreeRows);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillon-gen: cannot write the project file '" + unwritable + "': No such file or directory\n");
}

TEST_F(AnimationGen, OpenReadsTheProjectThenAppliesTheSettingsOnTop) {
    const std::string file = path("in.qla");
    std::ofstream(file, std::ios::binary)
        << "\"300\",\"200\",\"2 times\",\"a.gif|b.gif\",\"7\",\"\",\"Random\",\"\"\r\n";
    const GenRun run = gen({"animation", "-", "--open", file}, R"({"width":"640","backgroundColor":"1,2,3"})");
    EXPECT_EQ(run.status, 0) << run.err;
    AnimationSettings s;
    s.width = "640";
    s.height = "200";
    s.loops = "2 times";
    s.backgroundColor = "1,2,3";
    s.images = {{"a.gif", "7", "Random", "", ""}, {.imageFile = "b.gif"}};
    EXPECT_EQ(run.out, buildAnimationCode(s));

    const GenRun rows = gen({"animation", "-", "--open", file}, R"({"images":["z.gif"]})");
    EXPECT_NE(rows.out.find("FRAMES VALUE=\"z.gif\""), std::string::npos);
    EXPECT_NE(rows.out.find("WIDTH=300 HEIGHT=200"), std::string::npos);
}

TEST_F(AnimationGen, OpenAndSaveRoundTrip) {
    const std::string file = path("round.qla");
    ASSERT_EQ(gen({"animation", "-", "--save", file, "--quiet"}, ThreeRows).status, 0);
    const GenRun reopened = gen({"animation", "--open", file, "--quiet"});
    EXPECT_EQ(reopened.status, 0);
    AnimationSettings s = threeRows();
    s.backgroundColor.clear();  // not stored
    EXPECT_EQ(reopened.out, buildAnimationCode(s));
}

TEST_F(AnimationGen, OpenTellsHowManyRowsWereLeftOutBeforeTheTypingWarnings) {
    const std::string file = path("big.qla");
    std::string images;
    for (int i = 0; i < 33; ++i) images += (i ? "|" : "") + std::to_string(i) + ".gif";
    std::ofstream(file, std::ios::binary) << "\"-5\",\"1\",\"\",\"" + images + "\"\r\n";
    const GenRun run = gen({"animation", "--open", file, "--quiet"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "The animation file \"" + file +
                           "\" holds 33 images; only the first 31 were opened and 2 were left out.\n"
                           "Enter a positive number for Applet Width.\n");
    EXPECT_NE(run.out.find("|30.gif\""), std::string::npos);
    EXPECT_EQ(run.out.find("31.gif"), std::string::npos);
}

TEST_F(AnimationGen, OpenOfAnUnreadableFileIsAUsageError) {
    const std::string missing = path("missing.qla");
    const GenRun run = gen({"animation", "-", "--open", missing}, ThreeRows);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillon-gen: cannot read the project file '" + missing + "': No such file or directory\n");
}

TEST_F(AnimationGen, ListShowsTheRowShapeAndBothOptions) {
    const GenRun run = gen({"--list"});
    const auto at = run.out.find("animation");
    ASSERT_NE(at, std::string::npos);
    const std::string section = run.out.substr(at, run.out.find("\n\n", at) - at);
    for (const char* expected : {"images", "imageFile", "pause", "transition", "url", "sound", "--open FILE",
                                 "--save FILE", "width", "height", "backgroundColor", "loops"})
        EXPECT_NE(section.find(expected), std::string::npos) << expected << " in\n" << section;
}

}  // namespace
}  // namespace quillon::cli

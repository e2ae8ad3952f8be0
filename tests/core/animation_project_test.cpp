/*
 * Checks how animation settings become one record of eight comma-separated fields and how such a
 * record is read back, from bytes in memory up to the open and save dialogs. On the way out the
 * rows are joined into columns, put into a record and written to a file; on the way in the bytes
 * are decoded, split into fields and turned into rows again. The round trip is not exact: empty
 * entries come back as 100 or null, the background colour is not stored, and rows past the 31st
 * are counted but not kept. The file tests share a temporary directory fixture, and the dialog
 * tests add a fake desktop with queued choices and answers and a log of what was shown.
 */
#include "core/animation/project_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "core/desktop/file_dialog.h"
#include "fakes/fake_desktop.h"
#include "fakes/temp_files.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using testing::readFile;
using testing::writeFile;

// Two tests expect these settings to give exactly 88 bytes, so changing a text here changes both.
AnimationSettings twoImages() {
    AnimationSettings s;
    s.width = "300";
    s.height = "200";
    s.images = {{.imageFile = "a.gif"}, {.imageFile = "b.gif"}};
    return s;
}

class ProjectFileTest : public ::testing::Test {
protected:
    // Must stay declared before dir_, which refers into it, since members are initialised in the
    // order of declaration. gtest builds a new fixture for each test, so files do not carry over.
    testing::TempDirectory temp_{"quillon-project"};
    const fs::path& dir_ = temp_.path();
};

TEST(ProjectRecord, TwoImagesGiveTheEightyEightByteLine) {
    const AnimationSettings s = twoImages();
    const std::string record = animationProjectRecord(s, joinAnimationColumns(s.images));
    // Rows turn into columns: image, pause, sound, transition, URL. An empty pause is written as
    // 100 and the other empty entries as null.
    EXPECT_EQ(record,
              "\"300\",\"200\",\"0 - Infinite\",\"a.gif|b.gif\",\"100|100\",\"null|null\",\"null|null\","
              "\"null|null\"\r\n");
    // The eight quoted fields and seven commas take 86 bytes, and the CR LF two more.
    EXPECT_EQ(record.size(), 88u);
}

TEST(ProjectRecord, FieldsInTheirOrderUnescaped) {
    AnimationSettings s;
    s.width = " 3,0 ";
    s.height = "";
    s.loops = "";
    s.backgroundColor = "1,2,3";  // not stored
    // A row lists image, pause, transition, URL, sound, while the record puts the sound ahead of
    // the transition, so s.au moves forward. In the second row the empty image stays empty, giving
    // "a.gif|", and the quote in x"y is written as it is.
    s.images = {{"a.gif", "5", "shutter", "http://u", "s.au"}, {"", "", "", "x\"y", ""}};
    EXPECT_EQ(animationProjectRecord(s, joinAnimationColumns(s.images)),
              "\" 3,0 \",\"\",\"\",\"a.gif|\",\"5|100\",\"s.au|null\",\"shutter|null\",\"http://u|x\"y\"\r\n");
}

struct ReadCase {
    // Becomes part of the gtest name, so it may hold letters, digits and underscores and must not
    // repeat.
    const char* name;
    std::string bytes;
    std::string width;
    std::string height;
    std::string loops;
    // Entries given by position are image, pause, transition, URL, sound, which is not the order
    // of the fields in the bytes.
    std::vector<AnimationImage> rows;
    // The cases below leave this at 0, as none comes near 31 rows; the limit has its own tests.
    std::size_t leftOut = 0;
};

// The project that bytes read as; an empty one (and a failed expectation) when they read as none.
AnimationProject projectOf(std::string_view bytes) {
    ProjectReadResult read = animationProjectFromBytes(bytes);
    // EXPECT, because gtest allows ASSERT only in functions that return void. The test then goes
    // on with an empty project.
    EXPECT_TRUE(read.ok()) << read.message();
    return read.ok() ? std::move(read.value()) : AnimationProject{};
}

class ProjectReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProjectReading, FieldsAndRows) {
    const ReadCase& c = GetParam();
    const AnimationProject project = projectOf(c.bytes);
    EXPECT_EQ(project.width, c.width);
    EXPECT_EQ(project.height, c.height);
    EXPECT_EQ(project.loops, c.loops);
    EXPECT_EQ(project.images, c.rows);
    EXPECT_EQ(project.rowsLeftOut, c.leftOut);
}

// What an image field without text reads as: an empty field counts as one empty entry, not as no
// entries.
const AnimationImage EmptyRow{};

// The image field sets the number of rows; other columns are cut or filled with defaults to match.
// In line_end_ends_an_empty_field the comma after 1 opens a field that the line end closes empty,
// so 2 becomes the loops, 3 the image and a.gif its pause. Text between a closing quote and the
// next comma, such as junk, is dropped. Bytes that are not valid UTF-8 make the whole record
// Windows-1252: E9 becomes C3 A9 in the width as well as in the image, and 80 becomes E2 82 AC.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProjectReading,
    ::testing::Values(
        ReadCase{"as_written",
                 "\"300\",\"200\",\"0 - Infinite\",\"a.gif|b.gif\",\"100|-1\",\"null|s.au\",\"null|slidein(3)\","
                 "\"null|http://x\"\r\n",
                 "300",
                 "200",
                 "0 - Infinite",
                 {{"a.gif", "100", "null", "null", "null"}, {"b.gif", "-1", "slidein(3)", "http://x", "s.au"}}},
        ReadCase{"unquoted_fields_lose_outer_spaces",
                 "  300 , 2 0 ,x y,a.gif|b.gif ,1| 2",
                 "300",
                 "2 0",
                 "x y",
                 {{"a.gif", "1"}, {"b.gif", " 2"}}},
        ReadCase{"quoted_field_after_spaces_keeps_inner_spaces",
                 "   \" 300 \" ,\"a,b\"junk,\"\"",
                 " 300 ",
                 "a,b",
                 "",
                 {EmptyRow}},
        ReadCase{"record_across_lines", "\"1\"\r\n\"2\"\n\"3\"\r\"a.gif\",\"7\"", "1", "2", "3", {{"a.gif", "7"}}},
        ReadCase{"line_end_ends_an_empty_field", "1,\r\n2,3,a.gif", "1", "", "2", {{"3", "a.gif"}}},
        ReadCase{"quoted_field_runs_over_line_ends", "\"a\r\nb\",2", "a\r\nb", "2", "", {EmptyRow}},
        ReadCase{"unclosed_quote_runs_to_the_end", "1,\"2,3", "1", "2,3", "", {EmptyRow}},
        ReadCase{"empty_file_gives_one_empty_row", "", "", "", "", {EmptyRow}},
        ReadCase{"fewer_pauses_than_images",
                 "1,2,3,a|b|c,5",
                 "1",
                 "2",
                 "3",
                 {{"a", "5"}, {.imageFile = "b"}, {.imageFile = "c"}}},
        ReadCase{
            "one_image_with_an_empty_pause_field", "1,2,3,\"a.gif\",\"\"", "1", "2", "3", {{.imageFile = "a.gif"}}},
        ReadCase{"surplus_entries_ignored", "1,2,3,a,1|2|3,s|t,u|v,w|x", "1", "2", "3", {{"a", "1", "u", "w", "s"}}},
        ReadCase{"two_bars_give_an_empty_entry",
                 "1,2,3,a||b",
                 "1",
                 "2",
                 "3",
                 {{.imageFile = "a"}, EmptyRow, {.imageFile = "b"}}},
        ReadCase{"stops_after_eight_fields",
                 "1,2,3,a,p,s,t,u,more,\"fields\"\r\nmore lines|x",
                 "1",
                 "2",
                 "3",
                 {{"a", "p", "t", "u", "s"}}},
        ReadCase{"utf8_bom_skipped", "\xEF\xBB\xBF\"300\",\"200\"", "300", "200", "", {EmptyRow}},
        ReadCase{"valid_utf8_kept",
                 "\"1\",\"2\",\"3\",\"caf\xC3\xA9.gif\"",
                 "1",
                 "2",
                 "3",
                 {{.imageFile = "caf\xC3\xA9.gif"}}},
        ReadCase{"windows_1252_decoded_everywhere",
                 "\"\xE9\",\"2\",\"3\",\"caf\xE9.gif|\x80.gif\"",
                 "\xC3\xA9",
                 "2",
                 "3",
                 {{.imageFile = "caf\xC3\xA9.gif"}, {.imageFile = "\xE2\x82\xAC.gif"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// imageList(3) gives 0.gif|1.gif|2.gif. Each name holds its index, so the last row kept shows
// where a list was cut.
std::string imageList(std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? "|" : "") + std::to_string(i) + ".gif";
    return list;
}

// Every text a save cannot give back is named by its place; a clean project gives no message.
TEST(ProjectKeepWarning, NamesEachPlaceThatWillNotReadBack) {
    AnimationSettings s;
    s.width = "300";
    // A quoted field ends at the next quote when read, so this height could not come back whole.
    s.height = "2\"00";
    // Row 1 has nothing to report, the bar in row 2 would split its URL into two entries, and the
    // sound in row 3 is one byte past the limit.
    s.images = {{"a.gif"},
                {"b.gif", "", "", "http://x/?a|b"},
                {"c.gif", "", "", "", std::string(MaxProjectTextBytes + 1, 's')}};
    const auto warning = projectKeepWarning(s);
    ASSERT_TRUE(warning);
    for (const char* place :
         {"Applet Height: holds a double quote", "row 2, URL: holds \"|\"", "row 3, Sound: longer than 32768 bytes"})
        EXPECT_NE(warning->find(place), std::string::npos) << place << "\n" << *warning;
    EXPECT_EQ(warning->find("row 1"), std::string::npos);
    EXPECT_EQ(warning->find("Applet Width"), std::string::npos);

    // Already told at Done: bars and quotes in rows are left out, the rest stays.
    const auto afterDone = projectKeepWarning(s, true);
    ASSERT_TRUE(afterDone);
    EXPECT_EQ(afterDone->find("row 2"), std::string::npos);
    EXPECT_NE(afterDone->find("Applet Height"), std::string::npos);

    s.height = "200";
    // setEntry counts from 0 while the messages count from 1, so index 1 is the row 2 named above.
    // With all three places mended the result is empty.
    s.images.setEntry(1, AnimationImages::Url, "http://x/");
    s.images.setEntry(2, AnimationImages::Sound, "s.au");
    EXPECT_FALSE(projectKeepWarning(s));
}

TEST(ProjectKeepWarning, ALongListNamesTheFirstTenAndCountsTheRest) {
    AnimationSettings s;
    // The bar sits in all 13 names, from a|0.gif to a|12.gif: ten are named and 13 - 10 = 3 are
    // counted.
    for (int i = 0; i < 13; ++i) s.images.push_back(AnimationImage{"a|" + std::to_string(i) + ".gif"});
    const auto warning = animationEntriesWarning(s.images);
    ASSERT_TRUE(warning);
    EXPECT_NE(warning->find("row 10, Image"), std::string::npos);
    EXPECT_EQ(warning->find("row 11, Image"), std::string::npos);
    EXPECT_NE(warning->find("and 3 more"), std::string::npos);
}

TEST(ProjectReadingLimit, ThirtyOneRowsTakenAndTheRestCounted) {
    // Pairs of rows in the file and rows left out, on both sides of the limit: 32 leaves 1 out,
    // 100 leaves 69.
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 0}, {31, 0}, {32, 1}, {100, 69}};
    for (const auto& [rows, leftOut] : cases) {
        // The same list serves as images and pauses, so the checks on the last row show both
        // columns cut at the same place; with 100 rows both end at 30.gif.
        const AnimationProject project = projectOf("1,2,3," + imageList(rows) + "," + imageList(rows));
        // Stops the test on a wrong size, as back() below needs at least one row.
        ASSERT_EQ(project.images.size(), std::min<std::size_t>(rows, 31)) << rows;
        EXPECT_EQ(project.rowsLeftOut, leftOut) << rows;
        EXPECT_EQ(project.images.back().imageFile, std::to_string(project.images.size() - 1) + ".gif");
        EXPECT_EQ(project.images.back().pause, std::to_string(project.images.size() - 1) + ".gif");
    }
}

TEST(ProjectReadingLimit, TextsAndRecordsUpToTheBoundsReadAndLongerOnesAreNoProject) {
    const std::string longest(MaxProjectTextBytes, 'x');
    // The bound is inclusive: a text of exactly MaxProjectTextBytes is kept, both as a field and
    // as one entry between bars.
    EXPECT_EQ(projectOf(longest + ",2").width, longest);
    EXPECT_EQ(projectOf("1,2,3,a|" + longest + "|b").images.at(1).imageFile, longest);

    // The longest record of 31 rows still reads, with the rows past them counted.
    std::string column;
    // With 31 rows a column holds 31 longest texts and 30 bars. Five columns and the three single
    // fields make 158 texts; around them come 150 bars, 16 quotes, 7 commas, the 3-byte mark and
    // the CR LF, 178 bytes in all. MaxProjectRecordBytes has to equal that sum, or the largest
    // valid project could not be read.
    for (std::size_t i = 0; i < MaxProjectImages; ++i) column += (i ? "|" : "") + longest;
    std::string record = "\xEF\xBB\xBF\"" + longest + "\",\"" + longest + "\",\"" + longest + "\"";
    for (int i = 0; i < 5; ++i) record += ",\"" + column + "\"";
    record += "\r\n";
    EXPECT_EQ(record.size(), MaxProjectRecordBytes);
    EXPECT_EQ(projectOf(record).images.size(), MaxProjectImages);
    // The row count may go far past the limit as long as the texts and the record stay within
    // their bounds; here 969 rows are counted as left out.
    EXPECT_EQ(projectOf("1,2,3," + imageList(1000) + ",p").rowsLeftOut, 1000u - MaxProjectImages);

    const std::string tooLong(MaxProjectTextBytes + 1, 'x');
    // Each input crosses a bound at a different place: a single field, an entry inside a list, the
    // eighth field, and the record as a whole. The last one holds eight good fields, but they
    // start past the longest record and so cannot count.
    const std::string noProject[] = {
        tooLong + ",2",
        "1,2,3,a|" + tooLong + "|b",
        "1,2,3,a,p,s,t," + tooLong,                                       // a text the reader would not keep
        std::string(3 * MaxProjectTextBytes, '\0'),                       // a sparse file's zeros
        "1,2,3," + std::string(MaxProjectRecordBytes, '|'),               // rows without end
        std::string(MaxProjectRecordBytes + 1, ' ') + "1,2,3,4,5,6,7,8",  // no field by the record's end
    };
    for (const std::string& bytes : noProject) {
        const ProjectReadResult read = animationProjectFromBytes(bytes);
        // The inputs can run to megabytes, so a failure prints just the first 20 bytes.
        EXPECT_FALSE(read.ok()) << bytes.substr(0, 20);
        EXPECT_EQ(read.message(), "not an animation project");
    }
}

TEST(ProjectReadingEncoding, Utf16WithItsByteOrderMarkIsReadAsUtf16) {
    // The second image name needs a surrogate pair, so it takes two units here and four bytes once
    // read as UTF-8.
    const std::u16string text = u"\"300\",\"200\",\"0 - Infinite\",\"caf\u00e9.gif|\U0001F600.gif\",\"100|-1\"\r\n";
    std::string little = "\xFF\xFE";
    std::string big = "\xFE\xFF";
    // Goes unit by unit, so each half of the surrogate pair gets its own byte order, as UTF-16
    // requires.
    for (const char16_t unit : text) {
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    for (const std::string& bytes : {little, big}) {
        const AnimationProject project = projectOf(bytes);
        EXPECT_EQ(project.width, "300");
        EXPECT_EQ(project.loops, "0 - Infinite");
        EXPECT_EQ(project.images, (std::vector<AnimationImage>{{.imageFile = "caf\xC3\xA9.gif", .pause = "100"},
                                                               {.imageFile = "\xF0\x9F\x98\x80.gif", .pause = "-1"}}));
    }
    // A lone surrogate and an odd last byte stand for what cannot be read.
    EXPECT_EQ(projectOf(std::string("\xFF\xFE"
                                    "a\0\x00\xD8"
                                    "b\0c",
                                    9))
                  .width,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    // UTF-32 is refused.
    EXPECT_FALSE(animationProjectFromBytes(std::string("\xFF\xFE\0\0\"\0\0\0", 8)).ok());
}

TEST_F(ProjectFileTest, OnlyARegularFileIsRead) {
    const fs::path fifo = dir_ / "pipe.qla";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);  // opening it to read would wait for a writer
    // The link is followed before the file is judged, so the reason names the device behind it and
    // not the link.
    fs::create_symlink("/dev/zero", dir_ / "zero.qla");
    const std::pair<fs::path, std::string> cases[] = {
        {fifo, "Not a regular file (a FIFO)"},
        {dir_ / "zero.qla", "Not a regular file (a character device)"},
        {dir_, "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        const ProjectReadResult read = readAnimationProjectFile(path);
        EXPECT_FALSE(read.ok()) << path;
        EXPECT_EQ(read.message(), reason);
    }

    // A large sparse file stops being read at the first text longer than any project's.
    const fs::path sparse = dir_ / "sparse.qla";
    writeFile(sparse, "");
    // 2 GiB of zeros. The shift is done in uintmax_t because 2 shifted by 30 does not fit a 32-bit
    // int.
    fs::resize_file(sparse, std::uintmax_t{2} << 30);
    const ProjectReadResult read = readAnimationProjectFile(sparse);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.message(), "not an animation project");
}

TEST_F(ProjectFileTest, OpeningRemovesWhatAStoppedSaveOfTheFileLeftBesideIt) {
    const fs::path file = dir_ / "show.qla";
    ASSERT_TRUE(writeAnimationProject(file, twoImages()).ok());
    // Both leftovers carry the same digits, so the file name in front is what tells them apart.
    writeFile(dir_ / "show.qla.00c0ffee00c0ffee.tmp", "a copy a killed save left");
    writeFile(dir_ / "other.qla.00c0ffee00c0ffee.tmp", "another file's");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the leftover is older than the open
    const ProjectReadResult read = readAnimationProjectFile(file);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read->width, "300");
    // The full listing also shows that the save above left no temporary file of its own.
    EXPECT_THAT(testing::filesIn(dir_), ElementsAre("other.qla.00c0ffee00c0ffee.tmp", "show.qla"));
}

TEST_F(ProjectFileTest, SaveThenOpenGivesTheRowsBack) {
    // 31 is the most rows a read keeps, so the largest count still comes back whole.
    for (const std::size_t count : {1u, 3u, 31u}) {
        AnimationSettings s;
        s.width = "640";
        s.height = "480";
        s.loops = "3 times";
        s.backgroundColor = "9,9,9";
        for (std::size_t i = 0; i < count; ++i) {
            AnimationImage row{.imageFile = "img" + std::to_string(i) + ".gif"};
            // Rows take turns: image alone, all entries filled, transition alone. The commas in
            // the URL and in slidein's row must stay inside their quoted field, and -1 must come
            // back as written.
            if (i % 3 == 1) row = {row.imageFile, "-1", "slidein(3)", "http://a.example/p?q=1,2", "ding.au"};
            if (i % 3 == 2) row.transition = "Random";
            s.images.push_back(row);
        }
        // The same name in each round, so the second and third saves replace the file before it.
        const fs::path file = dir_ / "round.qla";
        ASSERT_TRUE(writeAnimationProject(file, s).ok());
        const ProjectReadResult read = readAnimationProjectFile(file);
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(read->width, "640");
        EXPECT_EQ(read->height, "480");
        EXPECT_EQ(read->loops, "3 times");
        ASSERT_EQ(read->images.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // Saving fills empty entries with 100 and null, and reading hands those texts back as
            // they stand, so the expected row gets the same filling.
            AnimationImage expected = s.images[i];
            if (expected.pause.empty()) expected.pause = "100";
            for (std::string* entry : {&expected.transition, &expected.url, &expected.sound})
                if (entry->empty()) *entry = "null";
            EXPECT_EQ(read->images[i], expected) << count << " rows, row " << i;
        }
    }
}

TEST_F(ProjectFileTest, ThirtyTwoImagesAreWrittenWholeAndOpenAsThirtyOne) {
    AnimationSettings s = twoImages();
    s.images.clear();
    for (int i = 0; i < 32; ++i) s.images.push_back(AnimationImage{.imageFile = std::to_string(i) + ".gif"});
    const fs::path file = dir_ / "many.qla";
    ASSERT_TRUE(writeAnimationProject(file, s).ok());
    // The closing quote in the search shows that 31.gif, the 32nd image, ends the column. The save
    // does not cut the list; the limit applies on reading.
    EXPECT_NE(readFile(file).find("|31.gif\""), std::string::npos);
    const ProjectReadResult read = readAnimationProjectFile(file);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->images.size(), 31u);
    EXPECT_EQ(read->rowsLeftOut, 1u);
}

TEST_F(ProjectFileTest, ReadingStopsAtTheRecordOfALargeFile) {
    // Many lines of another kind: only the first eight items count, however long the file is.
    const fs::path file = dir_ / "other.txt";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 200000; ++i) out << "line " << i << ", more text\n";
    }
    const ProjectReadResult read = readAnimationProjectFile(file);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->width, "line 0");
    EXPECT_EQ(read->height, "more text");
    EXPECT_EQ(read->loops, "line 1");
    EXPECT_EQ(read->images, (std::vector<AnimationImage>{{"more text", "line 2", "line 3", "more text", "more text"}}));
}

TEST_F(ProjectFileTest, UnreadableFilesGiveTheReason) {
    const ProjectReadResult missing = readAnimationProjectFile(dir_ / "missing.qla");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.message(), "No such file or directory");
    const ProjectReadResult directory = readAnimationProjectFile(dir_);
    EXPECT_FALSE(directory.ok());
    EXPECT_EQ(directory.message(), "Is a directory");
}

TEST_F(ProjectFileTest, FailedSaveGivesTheReasonAndKeepsTheOldFile) {
    // The missing folder is not created; the save reports the system's reason.
    EXPECT_EQ(writeAnimationProject(dir_ / "no" / "such" / "dir.qla", twoImages()).error().reason,
              "No such file or directory");

    // The target is a directory: the save fails and what was there stays.
    const fs::path target = dir_ / "taken.qla";
    fs::create_directory(target);
    writeFile(target / "inside", "kept");
    EXPECT_FALSE(writeAnimationProject(target, twoImages()).ok());
    EXPECT_EQ(readFile(target / "inside"), "kept");
    // Counts the entries directly in dir_, without going into taken.qla. One entry means that a
    // temporary file of the failed save is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST_F(ProjectFileTest, SaveReplacesAnExistingFile) {
    const fs::path file = dir_ / "old.qla";
    // Longer than the 88 bytes of the new record, so a save that wrote over the old bytes without
    // cutting the rest would show in the size.
    writeFile(file, std::string(500, 'o'));
    ASSERT_TRUE(writeAnimationProject(file, twoImages()).ok());
    EXPECT_EQ(readFile(file).size(), 88u);
}

// Replaces the user with a fake desktop: fileChoices holds the files picked, in order, with
// nullopt for a cancelled dialog, and messages.answers holds the replies to questions. The dialog
// object is shared by the calls of one test, which is how the last folder carries over.
class ProjectDialogTest : public ProjectFileTest {
protected:
    testing::FakeDesktop desktop;
    DialogObject dialog;
    // The colour and loops are set on purpose, so tests can see that opening a project replaces
    // the loops and keeps the colour.
    AnimationSettings editor = [] {
        AnimationSettings s = twoImages();
        s.backgroundColor = "1,2,3";
        s.loops = "2 times";
        return s;
    }();
};

TEST_F(ProjectDialogTest, SaveAsUsesTheProjectFilterAndWritesTheChosenFile) {
    // A name left over from an earlier use; the dialog must still open with an empty name box.
    dialog.fileName = "/earlier/pick.qla";
    const fs::path file = dir_ / "saved.qla";
    desktop.dialogs.fileChoices = {file.string()};
    EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Saved);
    ASSERT_EQ(desktop.dialogs.seen.size(), 1u);
    EXPECT_EQ(desktop.dialogs.seen[0].filter, "All Files (*.*)|*.*|Quillon Animation (*.qla)|*.qla");
    // The index counts from 1, so 2 selects the qla entry and not All Files.
    EXPECT_EQ(desktop.dialogs.seen[0].filterIndex, 2);
    EXPECT_EQ(desktop.dialogs.seen[0].fileName, "");
    EXPECT_EQ(readFile(file), animationProjectRecord(editor, joinAnimationColumns(editor.images)));
    EXPECT_TRUE(desktop.messages.shown.empty());
}

// Open and Save open with an empty name box in the folder of the last project opened or saved
// through the dialog object, and a cancelled dialog leaves that folder as it was.
TEST_F(ProjectDialogTest, OpenAndSaveStartInTheFolderOfTheLastProject) {
    const fs::path first = dir_ / "first.qla";
    writeFile(first, animationProjectRecord(editor, joinAnimationColumns(editor.images)));
    fs::create_directory(dir_ / "later");
    const fs::path second = dir_ / "later" / "second.qla";
    // One choice for each of the four calls below: open, save, cancelled save, cancelled open.
    desktop.dialogs.fileChoices = {first.string(), second.string(), std::nullopt, std::nullopt};
    EXPECT_TRUE(openAnimationProject(editor, desktop.services(), dialog));
    EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Saved);
    EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Cancelled);
    EXPECT_FALSE(openAnimationProject(editor, desktop.services(), dialog));
    ASSERT_EQ(desktop.dialogs.seen.size(), 4u);
    EXPECT_EQ(fileDialogStart(desktop.dialogs.seen[0]).folder, "");  // before any project
    const std::string opened = dir_.string();
    const std::string saved = (dir_ / "later").string();
    // Entry i - 1 belongs to dialog i. The save starts where the open led; the last two start in
    // the folder of the save, and the cancel between them changes nothing.
    const std::vector<std::string> expected{opened, saved, saved};
    for (std::size_t i = 1; i < desktop.dialogs.seen.size(); ++i) {
        const FileDialogStart start = fileDialogStart(desktop.dialogs.seen[i]);
        EXPECT_EQ(start.folder, expected[i - 1]) << "dialog " << i;
        EXPECT_EQ(start.name, "") << "dialog " << i;
    }
}

TEST_F(ProjectDialogTest, SaveAsCancelledIsSilentAndFailureIsReported) {
    desktop.dialogs.fileChoices = {std::nullopt};
    EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Cancelled);
    EXPECT_TRUE(desktop.messages.shown.empty());

    // The folder does not exist, so picking the file succeeds and the write fails.
    const fs::path bad = dir_ / "missing" / "x.qla";
    desktop.dialogs.fileChoices = {bad.string()};
    EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Failed);
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_EQ(desktop.messages.shown[0],
              "The animation could not be saved as \"" + bad.string() + "\": No such file or directory.");
}

TEST_F(ProjectDialogTest, OpenCancelledOrUnreadableLeavesTheEditorAsItWas) {
    // Compared as a whole, so a field changed halfway through a failed open would show.
    const AnimationSettings before = editor;
    desktop.dialogs.fileChoices = {std::nullopt};
    EXPECT_FALSE(openAnimationProject(editor, desktop.services(), dialog));
    EXPECT_EQ(editor, before);
    EXPECT_TRUE(desktop.messages.shown.empty());

    const fs::path missing = dir_ / "gone.qla";
    desktop.dialogs.fileChoices = {missing.string()};
    EXPECT_FALSE(openAnimationProject(editor, desktop.services(), dialog));
    EXPECT_EQ(editor, before);
    // One message in total, as the cancelled dialog before it added none.
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_EQ(desktop.messages.shown[0],
              "The animation file \"" + missing.string() + "\" could not be opened: No such file or directory.");
    EXPECT_EQ(desktop.dialogs.seen.back().filter, "All Files (*.*)|*.*|Quillon Animation (*.qla)|*.qla");
    EXPECT_EQ(desktop.dialogs.seen.back().filterIndex, 2);
}

TEST_F(ProjectDialogTest, OpenReplacesRowsAndSizesAndKeepsTheColour) {
    const fs::path file = dir_ / "in.qla";
    // The empty sound, transition and URL fields leave the row at its defaults; they do not become
    // null, which is read only where the file holds that text. The loop text is taken over without
    // being checked against known choices.
    writeFile(file, "\"50\",\"60\",\"weird loop\",\"x.gif\",\"-2\",\"\",\"\",\"\"\r\n");
    desktop.dialogs.fileChoices = {file.string()};
    EXPECT_TRUE(openAnimationProject(editor, desktop.services(), dialog));
    EXPECT_EQ(editor.width, "50");
    EXPECT_EQ(editor.height, "60");
    EXPECT_EQ(editor.loops, "weird loop");
    EXPECT_EQ(editor.backgroundColor, "1,2,3");
    EXPECT_EQ(editor.images, (std::vector<AnimationImage>{{.imageFile = "x.gif", .pause = "-2"}}));
    EXPECT_TRUE(desktop.messages.shown.empty());
}

TEST_F(ProjectDialogTest, OpenTellsHowManyRowsWereLeftOut) {
    const fs::path file = dir_ / "big.qla";
    writeFile(file, "1,2,3," + imageList(40));
    desktop.dialogs.fileChoices = {file.string()};
    // Leaving rows out does not count as a failure: the open returns true and the message tells of
    // 40 - 31 = 9 images.
    EXPECT_TRUE(openAnimationProject(editor, desktop.services(), dialog));
    EXPECT_EQ(editor.images.size(), 31u);
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_EQ(desktop.messages.shown[0], "The animation file \"" + file.string() +
                                             "\" holds 40 images; only the first 31 were opened and 9 were left out.");
}

TEST_F(ProjectDialogTest, AReadOnlyFileIsReplacedOnlyWhenTheAuthorSaysYes) {
    const fs::path file = dir_ / "kept.qla";
    writeFile(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const std::string question = "The file \"" + file.string() + "\" is read-only.\r\nDo you want to replace it?";
    // Cancel counts the same as No: the outcome is Cancelled and the old content stays.
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        desktop.dialogs.fileChoices = {file.string()};
        desktop.messages.answers = {answer};
        EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Cancelled);
        EXPECT_EQ(readFile(file), "old");
    }
    desktop.dialogs.fileChoices = {file.string()};
    desktop.messages.answers = {Answer::Yes};
    EXPECT_EQ(saveAnimationAs(editor, desktop.services(), dialog, "Caption"), SaveOutcome::Saved);
    EXPECT_EQ(readFile(file), animationProjectRecord(editor, joinAnimationColumns(editor.images)));
    // The new content is in place, yet the file keeps its read-only mode, so the next save has to
    // ask again.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
    // One question for each of the three attempts and no other message; the log also shows that
    // the caption passed in was used for it.
    EXPECT_EQ(desktop.messages.shown, std::vector<std::string>(3, question));
    EXPECT_EQ(std::count(desktop.log.begin(), desktop.log.end(), "ask: Caption: " + question), 3) << desktop.log.back();
}

TEST_F(ProjectDialogTest, TheFileIsReadUnderTheBusyPointerAndAProblemShownAfterIt) {
    // A device gives a reading problem without a file having to be prepared.
    desktop.dialogs.fileChoices = {"/dev/zero"};
    EXPECT_FALSE(openAnimationProject(editor, desktop.services(), dialog));
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_EQ(desktop.messages.shown[0],
              "The animation file \"/dev/zero\" could not be opened: Not a regular file (a character device).");
    // Keeps the iterator arithmetic below within the log.
    ASSERT_GE(desktop.log.size(), 3u);
    // Takes the two entries before the last one. The pointer must be back to normal before the
    // message, which is the last entry, or the user would face it under the hourglass.
    EXPECT_THAT(std::vector<std::string>(desktop.log.end() - 3, desktop.log.end() - 1),
                ElementsAre("pointer: hourglass", "pointer: normal"));
}

}  // namespace
}  // namespace quillon

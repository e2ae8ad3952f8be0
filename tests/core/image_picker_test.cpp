/*
 * Checks the image picker: the list of images with its property columns, and the folder browser
 * that offers picture files. For the list, run() plays short scripts of add, select, cut, copy,
 * paste and delete on an ImageList and a fake clipboard, and the results are compared with a
 * table. The entries carry the name of their image, so a column that moves differently from the
 * images is noticed. For the browser, FolderFixture builds a real folder tree for each test, and
 * an ImageFolder walks through it by directory and by drive.
 */
#include "core/codegen/image_picker.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using testing::FakeClipboard;

// Runs a script of picker operations, one per word: "+name" adds the file list's name (a lone
// "+" adds with no file selected), "sN" selects entry N, "s-" selects nothing, "cut", "copy",
// "paste", "del". Every new row gets column entries that name its image, so a column that
// slips out of step shows as a mismatch.
void run(ImageList& list, FakeClipboard& clipboard, std::string_view script) {
    std::istringstream words{std::string(script)};
    std::string word;
    // Labels one row in each column, for example "b#2" for image "b" in column 2. Only new rows
    // are labelled; the list itself has to carry the labels along when rows move. Without columns
    // this does nothing.
    auto tag = [&list](std::size_t row) {
        for (std::size_t c = 0; c < list.columnCount(); ++c)
            list.setEntry(c, row, list.images()[row] + "#" + std::to_string(c));
    };
    while (words >> word) {
        // The order of the branches matters: "s-" has to be tested before the general 's', as
        // std::stoul would throw on "-". A new word that starts with 's' has to go before that
        // branch too.
        if (word.front() == '+') tag(list.addSelectedFile(word.substr(1)));
        else if (word == "s-") list.select(std::nullopt);
        else if (word.front() == 's') list.select(std::stoul(word.substr(1)));
        else if (word == "cut") list.cutEntry(clipboard);
        else if (word == "copy") list.copyEntry(clipboard);
        else if (word == "paste") tag(list.pasteEntry(clipboard));
        else if (word == "del") list.deleteEntry();
        else FAIL() << "unknown step " << word;
    }
}

// An empty entry shows as nothing between commas, so "a" and an empty entry give "a,". A list with
// one empty entry and an empty list both give an empty text.
std::string joined(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text;
}

struct PickerCase {
    const char* name;
    const char* script;
    // Without a value the clipboard holds no text.
    std::optional<std::string> clipboardBefore;
    const char* images;                   // the image list afterwards, joined with ","
    std::optional<std::size_t> selected;  // afterwards
    std::optional<std::string> clipboardAfter;
};

class PickerSequence : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerSequence, GivesTheListSelectionAndClipboard) {
    const PickerCase& c = GetParam();
    // Each script runs without columns and with four, since the images, the selection and the
    // clipboard must come out the same in both.
    for (std::size_t columns : {0u, 4u}) {
        SCOPED_TRACE(columns);
        ImageList list(columns);
        FakeClipboard clipboard;
        clipboard.content = c.clipboardBefore;
        run(list, clipboard, c.script);
        EXPECT_EQ(joined(list.images()), c.images);
        EXPECT_EQ(list.selected(), c.selected);
        EXPECT_EQ(clipboard.content, c.clipboardAfter);
        for (std::size_t col = 0; col < columns; ++col) {
            // The column has to be as long as the list before its rows are indexed below.
            ASSERT_EQ(list.column(col).size(), list.size());
            for (std::size_t row = 0; row < list.size(); ++row)
                EXPECT_EQ(list.column(col)[row], list.images()[row] + "#" + std::to_string(col)) << "row " << row;
        }
    }
}

const std::optional<std::string> none;

// With the last entry selected, Add goes after it and Paste before it. The mixed run, step by
// step: cutting c leaves a,b,d; pasting before a gives c,a,b,d; adding e with d selected, the
// last, appends it; deleting row 1 leaves c,b,d,e. "s4" is past the end, so it selects nothing and
// "copy" keeps c on the clipboard. Two pastes append c twice, and deleting row 0 leaves b,d,e,c,c.
INSTANTIATE_TEST_SUITE_P(
    ImageList, PickerSequence,
    ::testing::Values(
        PickerCase{"AddsWithNothingSelectedAppend", "+a +b +c", none, "a,b,c", std::nullopt, none},
        PickerCase{"AddWithoutAFileInsertsAnEmptyEntry", "+a +", none, "a,", std::nullopt, none},
        PickerCase{"AddBeforeAMiddleSelectionKeepsItSelected", "+a +b +c s1 +d", none, "a,d,b,c", 2, none},
        PickerCase{"RepeatedAddsGoInOrderBeforeTheSelection", "+a +b +c s1 +d +e", none, "a,d,e,b,c", 3, none},
        PickerCase{"AddWithTheLastSelectedAppendsAfterIt", "+a +b s1 +c", none, "a,b,c", 1, none},
        PickerCase{"AddWithTheFirstSelectedInsertsFirst", "+a +b s0 +c", none, "c,a,b", 1, none},
        PickerCase{"PasteWithTheLastSelectedGoesBeforeIt", "+a +b s1 paste", std::string("x"), "a,x,b", 2,
                   std::string("x")},
        PickerCase{"PasteWithNothingSelectedAppends", "+a +b paste", std::string("x"), "a,b,x", std::nullopt,
                   std::string("x")},
        PickerCase{"PasteWithoutTextInsertsAnEmptyEntry", "+a paste", none, "a,", std::nullopt, none},
        PickerCase{"PasteKeepsAnyTextUnchanged", "paste", std::string(" not a file|name "), " not a file|name ",
                   std::nullopt, std::string(" not a file|name ")},
        PickerCase{"CutPutsTheEntryOnTheClipboardAndSelectsNothing", "+a +b +c s1 cut", std::string("old"), "a,c",
                   std::nullopt, std::string("b")},
        PickerCase{"CutAndPasteMovesAnEntry", "+a +b +c s1 cut s0 paste", none, "b,a,c", 1, std::string("b")},
        PickerCase{"CutAndPasteToTheEnd", "+a +b +c s0 cut paste", none, "b,c,a", std::nullopt, std::string("a")},
        PickerCase{"CopyLeavesTheList", "+a +b s0 copy", none, "a,b", 0, std::string("a")},
        PickerCase{"DeleteLeavesTheClipboard", "+a +b +c s2 del", std::string("keep"), "a,b", std::nullopt,
                   std::string("keep")},
        PickerCase{"NothingSelectedCutCopyDeleteChangeNothing", "+a +b cut copy del", std::string("keep"), "a,b",
                   std::nullopt, std::string("keep")},
        PickerCase{"TheSameFileAnyNumberOfTimes", "+a +a s0 copy paste paste", none, "a,a,a,a", 2, std::string("a")},
        PickerCase{"SelectingPastTheEndSelectsNothing", "+a s5 del", none, "a", std::nullopt, none},
        PickerCase{"DeletingEveryEntry", "+a +b s0 del s0 del s0 del", none, "", std::nullopt, none},
        PickerCase{"AMixedRunKeepsColumnsBesideTheirImages",
                   "+a +b +c +d s2 cut s0 paste s3 +e s1 del s4 copy paste s- paste s0 del", none, "b,d,e,c,c",
                   std::nullopt, std::string("c")}),
    [](const auto& info) { return std::string(info.param.name); });

// The row an Add or Paste put in, for the window to bring into view, until anything else changes
// the rows or the selection.
TEST(ImageList, AddedRowNamesTheRowTheLastAddOrPastePutIn) {
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"", std::nullopt},
        {"+a +b +c", 2},
        {"+a +b +c s1 +d", 1},
        {"+a +b s1 +c", 2},
        {"+a +b s0 copy s- paste", 2},
        {"+a +b +c s- paste", 3},
        {"+a +b s0", std::nullopt},
        {"+a +b s-", std::nullopt},
        {"+a +b +c s2 del", std::nullopt},
        {"+a +b +c s0 cut", std::nullopt},
        {"+a +b s0 copy", std::nullopt},
    };
    for (const auto& [script, added] : cases) {
        SCOPED_TRACE(script);
        // Under this rule a paste without a selection selects entry 0, and the added row still has
        // to name the pasted one: "+a +b +c s- paste" gives 3, although the clipboard is empty and
        // the new entry too.
        ImageList list(4, ImageList::PasteWithoutSelection::SelectsFirst);
        FakeClipboard clipboard;
        run(list, clipboard, script);
        EXPECT_EQ(list.addedRow(), added);
    }
    ImageList list(1);
    list.append("a.gif");
    EXPECT_EQ(list.addedRow(), std::nullopt) << "rows read from settings are not the author's additions";
    list.addSelectedFile("b.gif");
    list.clear();
    EXPECT_EQ(list.addedRow(), std::nullopt);
}

TEST(ImageList, PasteInTheMiddleLeavesLaterPropertiesBesideTheirImages) {
    ImageList list(4);
    FakeClipboard clipboard;
    for (const char* name : {"a.gif", "b.gif", "c.gif"}) list.append(name);
    // The two values belong to b.gif and c.gif. The paste before b.gif moves both images down by
    // one, so the values have to move to rows 2 and 3, and the new row starts empty in each
    // column. The selection moves from 1 to 2 and stays on b.gif.
    list.setEntry(0, 1, "-1");
    list.setEntry(1, 2, "slidein(3)");
    clipboard.content = "x.gif";
    list.select(1);
    EXPECT_EQ(list.pasteEntry(clipboard), 1u);
    EXPECT_EQ(list.images(), (std::vector<std::string>{"a.gif", "x.gif", "b.gif", "c.gif"}));
    EXPECT_EQ(list.column(0), (std::vector<std::string>{"", "", "-1", ""}));
    EXPECT_EQ(list.column(1), (std::vector<std::string>{"", "", "", "slidein(3)"}));
    EXPECT_EQ(list.selected(), 2u);
}

// A pasted text is one entry on one line, whatever line breaks it held.
TEST(ImageList, PasteRemovesLineBreaks) {
    ImageList list(1);
    FakeClipboard clipboard;
    const std::pair<const char*, const char*> cases[] = {
        {"a.gif\r\nb.gif", "a.gifb.gif"}, {"c.gif\n", "c.gif"}, {"\r\r\n", ""}, {"d e.gif", "d e.gif"}};
    for (const auto& [pasted, entry] : cases) {
        clipboard.content = pasted;
        // With nothing selected each paste appends, so the four texts end up as four rows,
        // including the one that held nothing but line breaks.
        list.select(std::nullopt);
        const std::size_t row = list.pasteEntry(clipboard);
        EXPECT_EQ(list.images().at(row), entry);
    }
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.column(0).size(), 4u);
}

TEST(ImageList, APasteRuleCanSelectTheFirstEntryWhenNothingWasSelected) {
    ImageList list(4, ImageList::PasteWithoutSelection::SelectsFirst);
    FakeClipboard clipboard;
    clipboard.content = "x.gif";
    list.append("a.gif");
    list.pasteEntry(clipboard);
    EXPECT_EQ(list.images(), (std::vector<std::string>{"a.gif", "x.gif"}));
    // The selection goes to the first entry and not to the pasted one, which was appended as row
    // 1.
    EXPECT_EQ(list.selected(), 0u);
    list.select(1);
    list.pasteEntry(clipboard);  // with a selection it behaves as always
    EXPECT_EQ(list.selected(), 2u);
}

TEST(PictureFileName, MatchesJpgAndGifInAnyCase) {
    // The dot is required but a name before it is not: ".gif" matches and "gif" does not. What
    // counts is the last extension, so "a.gif.txt" is refused, and "jpeg" is not accepted.
    for (const char* name : {"a.gif", "B.GIF", "c.Jpg", "photo.JPG", ".gif", "x.y.gif"})
        EXPECT_TRUE(isPictureFileName(name)) << name;
    for (const char* name : {"a.png", "a.jpeg", "gif", "a.gif.txt", "a.gi", ""})
        EXPECT_FALSE(isPictureFileName(name)) << name;
}

TEST(DriveFailureMessage, MapsTheErrorToOneOfThreeMessages) {
    const std::pair<int, std::string_view> cases[] = {
        {EIO, "Drive I/O error."},    {EACCES, "Permission denied."},  {EPERM, "Permission denied."},
        {ENOENT, "Drive not ready."}, {ENOMEDIUM, "Drive not ready."}, {ENOTDIR, "Drive not ready."},
    };
    for (const auto& [code, message] : cases)
        EXPECT_EQ(driveFailureMessage(std::error_code(code, std::generic_category())), message) << code;
}

class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share a folder.
        // What an earlier run may have left there is removed before the tree is built.
        root = std::filesystem::temp_directory_path() /
               ("quillon-picker-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "pics" / "Zoo");
        std::filesystem::create_directories(root / "pics" / "alpha");
        std::filesystem::create_directories(root / "pics" / ".cache");
        // A folder with a picture's name, which has to appear among the folders and not among the
        // files.
        std::filesystem::create_directories(root / "pics" / "folder.gif");
        std::filesystem::create_directories(root / "empty");
        // Mixed letter case, other file types and a hidden picture in one folder: three of the six
        // names have to be listed.
        for (const char* name : {"b.GIF", "a.jpg", "C.Jpg", "notes.txt", "logo.png", ".hidden.gif"})
            std::ofstream(root / "pics" / name) << "x";
        std::ofstream(root / "empty" / "readme.txt") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(FolderFixture, ListsOnlyPictureFilesAndVisibleFolders) {
    ImageFolder folder({"/"});
    // No value means success; a failure would return its message.
    ASSERT_EQ(folder.showStartDirectory((root / "pics").string()), std::nullopt);
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"a.jpg", "b.GIF", "C.Jpg"}));
    EXPECT_EQ(folder.drive(), "/");
    EXPECT_EQ(folder.directory(), (root / "pics").string());
    std::vector<std::string> subfolders;
    // The entries start with the open folders from the root down to the one shown, followed by its
    // subfolders, which are not open. Names sort without regard to case, so "Zoo" comes last, and
    // ".cache" is left out.
    for (const DirectoryEntry& entry : folder.directoryEntries())
        if (!entry.open) subfolders.push_back(entry.name);
    EXPECT_EQ(subfolders, (std::vector<std::string>{"alpha", "folder.gif", "Zoo"}));
    // The shown folder stands directly before its subfolders. With three of them at the end, it is
    // the fourth entry from the back.
    const DirectoryEntry& shown = folder.directoryEntries()[folder.directoryEntries().size() - subfolders.size() - 1];
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.path, (root / "pics").string());
    EXPECT_EQ(folder.directoryEntries().front().name, "/");

    EXPECT_EQ(folder.selectedFileName(), "");
    folder.selectFile(2);
    EXPECT_EQ(folder.selectedFileName(), "C.Jpg");

    // A change of folder drops the file selection as well, so no name from the old folder stays
    // selected.
    ASSERT_EQ(folder.selectDirectory((root / "empty").string()), std::nullopt);
    EXPECT_TRUE(folder.files().empty());
    EXPECT_EQ(folder.selectedFileName(), "");
}

TEST_F(FolderFixture, AFailingDriveKeepsTheListsOnThePreviousDirectory) {
    const std::string missing = (root / "no-such-volume").string();
    ImageFolder folder({"/", missing});
    ASSERT_EQ(folder.showStartDirectory((root / "pics").string()), std::nullopt);
    EXPECT_EQ(folder.selectDrive(missing), DriveNotReadyMessage);
    // The drive box moves to the drive that failed while the directory and the files stay as they
    // were. Until the next successful choice the two may therefore disagree.
    EXPECT_EQ(folder.drive(), missing);
    EXPECT_EQ(folder.directory(), (root / "pics").string());
    EXPECT_EQ(folder.files().size(), 3u);
    // Choosing a directory recovers, and the drive box follows it.
    EXPECT_EQ(folder.selectDirectory((root / "empty").string()), std::nullopt);
    EXPECT_EQ(folder.drive(), "/");
}

TEST_F(FolderFixture, ADriveReturnsToTheDirectoryLastShownOnIt) {
    // The second volume lies inside the first, so the path below belongs to both roots.
    const std::string volume = (root / "pics").string();
    ImageFolder folder({"/", volume});
    ASSERT_EQ(folder.showStartDirectory((root / "pics" / "alpha").string()), std::nullopt);
    EXPECT_EQ(folder.drive(), volume);  // the longest volume root that holds the path
    ASSERT_EQ(folder.selectDrive("/"), std::nullopt);
    // Nothing was shown on this drive before, so it opens at its root. The other one was left in
    // "alpha" and returns there below.
    EXPECT_EQ(folder.directory(), "/");
    ASSERT_EQ(folder.selectDrive(volume), std::nullopt);
    EXPECT_EQ(folder.directory(), (root / "pics" / "alpha").string());
}

// Drives known later: the folder shown stays; its drive too while the list still holds it.
TEST_F(FolderFixture, DrivesKnownLaterKeepTheFolderShown) {
    const std::string volume = (root / "pics").string();
    ImageFolder folder;
    ASSERT_EQ(folder.showStartDirectory((root / "pics" / "alpha").string()), std::nullopt);
    folder.setDrives({"/", volume});
    EXPECT_EQ(folder.drives(), (std::vector<std::string>{"/", volume}));
    // The drive stays "/" although the new volume is the longer match, because the list still
    // holds the drive in use. It changes below, once "/" is gone from the list.
    EXPECT_EQ(folder.drive(), "/");
    EXPECT_EQ(folder.directory(), (root / "pics" / "alpha").string());
    folder.setDrives({volume});
    EXPECT_EQ(folder.drive(), volume);  // the one that holds the folder shown
    EXPECT_EQ(folder.directory(), (root / "pics" / "alpha").string());
    // An empty list falls back to the single drive "/", so there is a drive to show in any case.
    folder.setDrives({});
    EXPECT_EQ(folder.drives(), (std::vector<std::string>{"/"}));
    EXPECT_EQ(folder.drive(), "/");
}

}  // namespace
}  // namespace quillon

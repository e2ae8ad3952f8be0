/*
 * Pins down what browsing for a file returns and what it leaves behind in the dialog object. The
 * tests queue answers in desktop.dialogs.fileChoices, where std::nullopt stands for a cancel, then
 * compare the returned name, the recorded dialogs in seen and the object's own fileName. The
 * returned name is bare and in lower case, while a remembered fileName keeps the full path as it
 * was picked. The last test feeds paths straight to bareFileName.
 */
#include "core/codegen/browse.h"

#include <gtest/gtest.h>

#include "core/codegen/choice_lists.h"
#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using testing::FakeDesktop;

TEST(BrowseForFile, ShowsTheFilterWithItsSecondEntryAndKeepsTheBareLowerCaseName) {
    FakeDesktop desktop;
    DialogObject dialog;
    desktop.dialogs.fileChoices = {std::string("C:\\Pics\\Logo.GIF")};
    EXPECT_EQ(browseForFile(ImageFilter, dialog, desktop.dialogs), "logo.gif");
    ASSERT_EQ(desktop.dialogs.seen.size(), 1u);
    const DialogObject& shown = desktop.dialogs.seen[0];
    EXPECT_EQ(shown.filter, ImageFilter);
    EXPECT_EQ(shown.filterIndex, 2);
    EXPECT_EQ(shown.title, "Browse...");
    EXPECT_EQ(desktop.log, testing::CallLog{"open: Browse..."});
}

TEST(BrowseForFile, TheDialogObjectRemembersTheLastFileUnlessToldToForget) {
    FakeDesktop desktop;
    DialogObject kept;
    desktop.dialogs.fileChoices = {std::string("/home/ann/web/Paper.GIF"), std::nullopt};
    EXPECT_EQ(browseForFile(ImageFilter, kept, desktop.dialogs), "paper.gif");
    EXPECT_EQ(browseForFile(ImageFilter, kept, desktop.dialogs), std::nullopt);  // cancelled
    EXPECT_EQ(desktop.dialogs.seen[1].fileName, "/home/ann/web/Paper.GIF");      // shown again next time
    EXPECT_EQ(kept.fileName, "/home/ann/web/Paper.GIF");

    DialogObject forgetting;
    desktop.dialogs.fileChoices = {std::string("/snd/Click.AU"), std::string("/snd/Boom.au")};
    EXPECT_EQ(browseForFile(SoundFilter, forgetting, desktop.dialogs, RememberFile::Forget), "click.au");
    EXPECT_EQ(forgetting.fileName, "");
    EXPECT_EQ(browseForFile(SoundFilter, forgetting, desktop.dialogs, RememberFile::Forget), "boom.au");
    // seen runs on across both objects: entries 0 and 1 belong to kept, so entry 3 is the second
    // call with Forget.
    EXPECT_EQ(desktop.dialogs.seen[3].fileName, "");  // opened with an empty file name box
    EXPECT_EQ(desktop.dialogs.seen[3].filter, SoundFilter);
    EXPECT_EQ(desktop.dialogs.seen[3].filterIndex, 2);
}

TEST(BrowseForFile, CancelGivesNothingEvenWhenTheObjectRemembersAFile) {
    FakeDesktop desktop;
    DialogObject dialog;
    dialog.fileName = "/old/choice.gif";
    desktop.dialogs.fileChoices = {std::nullopt};
    EXPECT_EQ(browseForFile(ImageFilter, dialog, desktop.dialogs), std::nullopt);
    EXPECT_EQ(dialog.fileName, "/old/choice.gif");
}

TEST(BareFileName, StripsDriveAndFoldersAndLowersTheCase) {
    // The name starts after the last slash of either kind, so "mixed/sep\Back.GIF" gives
    // "back.gif". With no slash, as in "D:Photo.GIF", the drive's colon ends the part that is
    // dropped. Lowering goes beyond ASCII, and a stray byte does not stop it: the X after \xC3
    // still becomes x.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Web\\Paper.GIF", "paper.gif"},
        {"/home/ann/Bilder/Logo.Jpg", "logo.jpg"},
        {"\\\\server\\share\\A.GIF", "a.gif"},
        {"D:Photo.GIF", "photo.gif"},
        {"mixed/sep\\Back.GIF", "back.gif"},
        {"Plain.GIF", "plain.gif"},
        {"/pics/ÄRGER Über.GIF", "ärger über.gif"},
        {"/pics/ΑΒΓ.GIF", "αβγ.gif"},
        {"/pics/ПРИВЕТ.JPG", "привет.jpg"},
        {"/pics/ŁÓDŹ.gif", "łódź.gif"},
        {"/pics/日本.GIF", "日本.gif"},
        {"/pics/\xFF\xC3X.GIF", "\xFF\xC3x.gif"},  // bytes that are not UTF-8 stay as they are
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(bareFileName(path), name) << path;
}

}  // namespace
}  // namespace quillon

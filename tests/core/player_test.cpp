/*
 * Drives savePlayerCopy, which asks for a file name, writes the player script there and tells the
 * user how it went. The fixture hands it a fake desktop whose dialogs and messages replay prepared
 * answers and record what was asked. The tests queue the answers first, then save, then compare
 * the file on disk with the recorded dialogs and messages.
 */
#include "core/shell/player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes/fake_desktop.h"
#include "fakes/temp_files.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::FakeDesktop;
using testing::readFile;
using testing::TempDirectory;

class SavePlayerTest : public ::testing::Test {
protected:
    TempDirectory directory{"my site"};
    FakeDesktop desktop;
    // Lives through the whole test, so a second save sees what the first one left in it, such as
    // the folder chosen.
    DialogObject dialog;

    bool save() { return savePlayerCopy(desktop.dialogs, dialog, desktop.messages); }
};

TEST_F(SavePlayerTest, SavesTheScriptWhereChosenAndTellsTheLineToAdd) {
    const std::string target = (directory.path() / "player.js").string();
    desktop.dialogs.fileChoices = {target};

    EXPECT_TRUE(save());

    EXPECT_EQ(readFile(target), std::string(playerScript()));
    // The entries are read by index below, so the count must stop the test when it is wrong.
    ASSERT_EQ(desktop.dialogs.seen.size(), 1u);
    EXPECT_EQ(desktop.dialogs.seen[0].fileName, "quillon-player.js");
    EXPECT_EQ(desktop.dialogs.seen[0].filter, PlayerFileFilter);
    EXPECT_EQ(desktop.dialogs.seen[0].title, SavePlayerTitle);
    // The line names the file as saved.
    EXPECT_THAT(desktop.messages.shown, ElementsAre(playerSavedMessage(target)));
    EXPECT_THAT(desktop.messages.shown[0], ::testing::HasSubstr("<script src=\"player.js\"></script>"));

    // The next save offers the usual name in the same folder.
    desktop.dialogs.fileChoices = {std::nullopt};
    EXPECT_FALSE(save());
    // The name on offer is now a full path: the folder comes from the save before, while
    // "player.js" gives way to the usual name.
    EXPECT_EQ(desktop.dialogs.seen[1].fileName, (directory.path() / "quillon-player.js").string());
    EXPECT_EQ(desktop.messages.shown.size(), 1u);  // a cancelled save says nothing
}

TEST_F(SavePlayerTest, FailureIsReportedAndTheOldFileKept) {
    const fs::path folder = directory.path() / "folder";
    fs::create_directory(folder);
    // A folder as the chosen name makes the write fail, so the message must carry both the name
    // and the system's reason.
    desktop.dialogs.fileChoices = {folder.string()};

    EXPECT_FALSE(save());

    EXPECT_THAT(desktop.messages.shown, ElementsAre(playerNotSavedMessage(folder.string(), "Is a directory")));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SavePlayerTest, AReadOnlyCopyIsReplacedOnlyWhenTheUserSaysYes) {
    const fs::path target = directory.path() / "quillon-player.js";
    testing::writeFile(target, "old");
    fs::permissions(target, fs::perms::owner_read);
    const std::string question = "The file \"" + target.string() + "\" is read-only.\r\nDo you want to replace it?";

    desktop.dialogs.fileChoices = {target.string()};
    desktop.messages.answers = {Answer::No};
    EXPECT_FALSE(save());
    EXPECT_EQ(readFile(target), "old");
    // After a No, the question is the one message shown; neither success nor failure is reported.
    EXPECT_THAT(desktop.messages.shown, ElementsAre(question));

    desktop.dialogs.fileChoices = {target.string()};
    desktop.messages.answers = {Answer::Yes};
    EXPECT_TRUE(save());
    EXPECT_EQ(readFile(target), std::string(playerScript()));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read);
    // The question is the last entry but one, as one more entry follows it once the file is saved.
    EXPECT_EQ(desktop.log.at(desktop.log.size() - 2), "ask: " + std::string(SavePlayerTitle) + ": " + question);
}

}  // namespace
}  // namespace quillon

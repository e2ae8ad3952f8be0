#include "core/shell/safe_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

#include "fakes/temp_files.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::filesIn;
using testing::readFile;
using testing::TempDirectory;
using testing::writeFile;

TEST(SaveFile, ReplacesTheWholeFileKeepsItsPermissionsAndLeavesNothingBeside) {
    TempDirectory directory;
    const fs::path target = directory / "page.htm";
    writeFile(target, "an older and much longer content");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(saveFile(target, "new"), std::nullopt);
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("page.htm"));

    EXPECT_EQ(saveFile(directory / "fresh.qla", ""), std::nullopt);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("fresh.qla", "page.htm"));
}

TEST(SaveFile, NamesTheFileAndTheReasonAndLeavesTheOldFileWhole) {
    TempDirectory directory;
    const fs::path occupied = directory / "page.htm";
    fs::create_directory(occupied);  // the rename cannot replace a directory
    auto error = saveFile(occupied, "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, occupied.string());
    EXPECT_EQ(error->reason, "Is a directory");
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("page.htm"));

    writeFile(directory / "plain", "x");
    error = saveFile(directory / "plain" / "page.htm", "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "Not a directory");
}

TEST(SaveFile, AWriteThatFailsHalfwayLeavesTheOldFileByteForByte) {
    TempDirectory directory;
    const fs::path target = directory / "show.qla";
    const std::string old = "\"100\",\"50\",\"0 - Infinite\",\"a.gif\",\"100\",\"\",\"\",\"\"\r\n";
    writeFile(target, old);

    // A file size limit makes the disk "full" after 4 KiB, in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto error = saveFile(target, std::string(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "File too large");
    EXPECT_EQ(readFile(target), old);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("show.qla"));
}

TEST(SaveFile, AFolderThatCannotBeWrittenIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    TempDirectory directory;
    const fs::path target = directory / "page.htm";
    writeFile(target, "old");
    fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto error = saveFile(target, "new");
    fs::permissions(directory.path(), fs::perms::owner_all);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "Permission denied");
    EXPECT_EQ(readFile(target), "old");
}

}  // namespace
}  // namespace quillon

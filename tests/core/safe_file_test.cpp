#include "core/files/safe_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fakes/temp_files.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::filesIn;
using ::testing::HasSubstr;
using testing::readFile;
using testing::TempDirectory;
using testing::writeFile;

TEST(SaveFile, ReplacesTheWholeFileKeepsItsPermissionsAndLeavesNothingBeside) {
    TempDirectory directory;
    const fs::path target = directory / "page.htm";
    writeFile(target, "an older and much longer content");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(saveFile(target, "new").ok());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("page.htm"));

    EXPECT_TRUE(saveFile(directory / "fresh.qla", "").ok());
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("fresh.qla", "page.htm"));
}

TEST(SaveFile, NamesTheFileAndTheReasonAndLeavesTheOldFileWhole) {
    TempDirectory directory;
    const fs::path occupied = directory / "page.htm";
    fs::create_directory(occupied);  // the rename cannot replace a directory
    auto saved = saveFile(occupied, "new");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().file, occupied.string());
    EXPECT_EQ(saved.error().reason, "Is a directory");
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("page.htm"));

    writeFile(directory / "plain", "x");
    saved = saveFile(directory / "plain" / "page.htm", "new");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "Not a directory");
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
    const auto saved = saveFile(target, std::string(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);

    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "File too large");
    EXPECT_EQ(readFile(target), old);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("show.qla"));
}

TEST(SaveFile, AFolderThatCannotBeWrittenIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    TempDirectory directory;
    const fs::path target = directory / "page.htm";
    writeFile(target, "old");
    fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto saved = saveFile(target, "new");
    fs::permissions(directory.path(), fs::perms::owner_all);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "Permission denied");
    EXPECT_EQ(readFile(target), "old");
}

TEST(SaveFile, ALinkKeepsItsPlaceAndTheFileItLeadsToIsReplacedBesideItself) {
    TempDirectory directory;
    fs::create_directory(directory / "real");
    const fs::path real = directory / "real" / "show.qla";
    writeFile(real, "old");
    fs::create_symlink("real/show.qla", directory / "link.qla");  // relative to the link's folder
    fs::create_symlink(directory / "link.qla", directory / "chain.qla");

    for (const char* name : {"link.qla", "chain.qla"}) {
        SCOPED_TRACE(name);
        const std::string content = std::string("new through ") + name;
        ASSERT_TRUE(saveFile(directory / name, content).ok());
        EXPECT_TRUE(fs::is_symlink(directory / name));
        EXPECT_EQ(readFile(real), content);
        EXPECT_THAT(filesIn(directory / "real"), ElementsAre("show.qla"));
    }
    EXPECT_EQ(fs::read_symlink(directory / "link.qla"), "real/show.qla");

    // A link to a file not made yet makes that file.
    fs::create_symlink("real/later.qla", directory / "later.qla");
    ASSERT_TRUE(saveFile(directory / "later.qla", "first").ok());
    EXPECT_TRUE(fs::is_symlink(directory / "later.qla"));
    EXPECT_EQ(readFile(directory / "real" / "later.qla"), "first");

    fs::create_symlink("loop.qla", directory / "loop.qla");
    const auto saved = saveFile(directory / "loop.qla", "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "Too many levels of symbolic links");
}

TEST(SaveFile, ANameThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    TempDirectory directory;
    const fs::path fifo = directory / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink("/dev/null", directory / "null.qla");

    auto saved = saveFile(fifo, "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, SaveError::Kind::NotRegular);
    EXPECT_EQ(saved.error().describe(), fifo.string() + ": Not a regular file (a FIFO)");
    EXPECT_TRUE(fs::is_fifo(fifo));

    saved = saveFile(directory / "null.qla", "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, SaveError::Kind::NotRegular);
    EXPECT_EQ(saved.error().reason, "Not a regular file (the link leads to /dev/null, a character device)");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("null.qla", "pipe"));
}

TEST(SaveFile, AReadOnlyFileIsReplacedOnlyWhenTheUserAgreedAndStaysReadOnly) {
    TempDirectory directory;
    const fs::path target = directory / "kept.qla";
    writeFile(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    auto saved = saveFile(target, "new");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, SaveError::Kind::ReadOnly);
    EXPECT_EQ(saved.error().reason, ReadOnlyReason);
    EXPECT_EQ(readFile(target), "old");

    ASSERT_TRUE(saveFile(target, "new", {.replaceReadOnly = true}).ok());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

class SaveFileEitherWay : public ::testing::TestWithParam<bool> {
protected:
    SaveOptions options() const { return {.unnamedTemporary = GetParam()}; }
};

TEST_P(SaveFileEitherWay, NamesUpToTheLimitSaveAndANewFileGetsTheUsualPermissions) {
    TempDirectory directory;
    const ::mode_t mask = ::umask(027);
    for (const std::size_t length : {235u, 250u, 255u}) {
        SCOPED_TRACE(length);
        std::string name(length - 4, 'n');
        name += ".qla";
        ASSERT_TRUE(saveFile(directory / name, "first", options()).ok());   // new
        ASSERT_TRUE(saveFile(directory / name, "second", options()).ok());  // replaced
        EXPECT_EQ(readFile(directory / name), "second");
        EXPECT_EQ(fs::status(directory / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::remove(directory / name);
    }
    // A name cut inside a letter would not be valid UTF-8; the cut falls before the letter.
    std::string accented;
    while (accented.size() < 250) accented += "\xC3\xA9";
    accented += ".qla";
    ASSERT_TRUE(saveFile(directory / accented, "1", options()).ok());
    ASSERT_TRUE(saveFile(directory / accented, "2", options()).ok());
    ::umask(mask);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre(accented));
}

TEST_P(SaveFileEitherWay, KeepsTheOwnerAndTheGroupWhereTheProcessMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDirectory directory;
    const fs::path target = directory / "theirs.qla";
    writeFile(target, "old");
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(target.c_str(), 06640), 0);
    ASSERT_TRUE(saveFile(target, "new", options()).ok());
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 06640u);
}

// A child saves a large file over and over until it is stopped by `signal`, sent once `ready`
// says so; what is left in the folder is then the target alone.
std::vector<std::string> leftAfterStoppingASave(const TempDirectory& directory, int signal, bool unnamed,
                                                const std::function<bool()>& ready) {
    const fs::path target = directory / "private.qla";
    writeFile(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string bytes(16 << 20, 'x');
        for (;;) (void)saveFile(target, bytes, {.unnamedTemporary = unnamed});
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ready() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return filesIn(directory.path());
}

TEST(SaveFile, ANamedTemporaryFileIsPrivateFromItsStartAndRemovedWhenTheSaveIsStopped) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDirectory directory;
        std::optional<fs::perms> seen;
        const auto midWrite = [&] {
            for (const auto& entry : fs::directory_iterator(directory.path())) {
                if (!entry.path().string().ends_with(".tmp")) continue;
                std::error_code error;
                const auto status = fs::status(entry.path(), error);
                if (!error) seen = status.permissions();
                return !error;
            }
            return false;
        };
        EXPECT_THAT(leftAfterStoppingASave(directory, signal, false, midWrite), ElementsAre("private.qla"));
        ASSERT_TRUE(seen) << "no temporary file was seen";
        EXPECT_EQ(*seen, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(SaveFile, AnUnnamedTemporaryFileLeavesNothingWhenTheSaveIsKilled) {
    TempDirectory directory;
    const auto start = std::chrono::steady_clock::now();
    const auto aWhile = [&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300); };
    EXPECT_THAT(leftAfterStoppingASave(directory, SIGKILL, true, aWhile), ElementsAre("private.qla"));
}

INSTANTIATE_TEST_SUITE_P(UnnamedOrNamed, SaveFileEitherWay, ::testing::Bool());

}  // namespace
}  // namespace quillon

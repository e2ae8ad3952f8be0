/*
 * Tests saveFile and removeSaveLeftovers against real files in a temporary folder. A save normally
 * writes a temporary file and puts it in the target's place; a target with a second name, or one
 * whose owner or group the user cannot give, is written in place instead. The tests reach both
 * ways and make them fail through size limits, a system call filter, lost rights and signals.
 * After that they check the content, the owner, the mode and what else lies in the folder. What
 * would change the test process for good runs in a child.
 */
#include "core/files/safe_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

// File times come from a clock that moves in steps of a few milliseconds: what is made before
// this is older than what is done after it.
void letTheFileClockMove() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

// Saves 1 MiB to `target` under a file size limit that makes the disk "full" after 4 KiB, in the
// middle of the write; the limit is lifted again before it returns.
SaveResult saveOntoAFullDisk(const fs::path& target) {
    // Passing the limit raises SIGXFSZ, which would end the process; when it is ignored, the write
    // fails with an error that saveFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0) {
        ADD_FAILURE() << "the file size limit cannot be read";
        // Without the old limit there is nothing to put back, so the test is marked as failed and
        // the save runs with no limit.
        return saveFile(target, std::string(1 << 20, 'x'));
    }
    rlimit limited = previous;
    // Just the soft limit is lowered. The hard one stays, because a process without privileges
    // could not raise it again.
    limited.rlim_cur = 4096;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto saved = saveFile(target, std::string(1 << 20, 'x'));
    // The limit holds for the whole process, so it must be lifted before anything else writes a
    // large file.
    setrlimit(RLIMIT_FSIZE, &previous);
    return saved;
}

TEST(SaveFile, ReplacesTheWholeFileKeepsItsPermissionsAndLeavesNothingBeside) {
    TempDirectory directory;
    const fs::path target = directory / "page.htm";
    writeFile(target, "an older and much longer content");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(saveFile(target, "new").ok());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("page.htm"));

    // Empty content is still a save: the file is made with no bytes in it.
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

    // A plain file stands where the path needs a folder, so the save fails before there is any
    // place for a temporary file.
    writeFile(directory / "plain", "x");
    saved = saveFile(directory / "plain" / "page.htm", "new");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "Not a directory");
}

// The target has one name, so this is the way through a temporary file: the write breaks off
// there, the target is never opened for writing, and the half-written file must be gone
// afterwards.
TEST(SaveFile, AWriteThatFailsHalfwayLeavesTheOldFileByteForByte) {
    TempDirectory directory;
    const fs::path target = directory / "show.qla";
    const std::string old = "\"100\",\"50\",\"0 - Infinite\",\"a.gif\",\"100\",\"\",\"\",\"\"\r\n";
    writeFile(target, old);

    const auto saved = saveOntoAFullDisk(target);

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
    // The rights come back before the first assertion, which could leave the test early with a
    // folder that cannot be cleaned up.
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
    // The chain takes two steps, chain.qla to link.qla to real/show.qla, and the save has to
    // follow both to find the folder for its temporary file.
    fs::create_symlink(directory / "link.qla", directory / "chain.qla");

    for (const char* name : {"link.qla", "chain.qla"}) {
        SCOPED_TRACE(name);
        const std::string content = std::string("new through ") + name;
        ASSERT_TRUE(saveFile(directory / name, content).ok());
        EXPECT_TRUE(fs::is_symlink(directory / name));
        EXPECT_EQ(readFile(real), content);
        EXPECT_THAT(filesIn(directory / "real"), ElementsAre("show.qla"));
    }
    // The text of the link is still the relative one, so the link was not made anew.
    EXPECT_EQ(fs::read_symlink(directory / "link.qla"), "real/show.qla");

    // A link to a file not made yet makes that file.
    fs::create_symlink("real/later.qla", directory / "later.qla");
    ASSERT_TRUE(saveFile(directory / "later.qla", "first").ok());
    EXPECT_TRUE(fs::is_symlink(directory / "later.qla"));
    EXPECT_EQ(readFile(directory / "real" / "later.qla"), "first");

    // A link to itself never reaches a file, and the system's own limit on links ends the search.
    fs::create_symlink("loop.qla", directory / "loop.qla");
    const auto saved = saveFile(directory / "loop.qla", "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "Too many levels of symbolic links");
}

TEST(SaveFile, ANameThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    TempDirectory directory;
    const fs::path fifo = directory / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The device must survive even when the tests run as root, who could really put a regular file
    // in its place.
    fs::create_symlink("/dev/null", directory / "null.qla");

    auto saved = saveFile(fifo, "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, SaveError::Kind::NotRegular);
    EXPECT_EQ(saved.error().describe(), quotedName(fifo.string()) + ": Not a regular file (a FIFO)");
    EXPECT_TRUE(fs::is_fifo(fifo));

    saved = saveFile(directory / "null.qla", "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, SaveError::Kind::NotRegular);
    // For a link, the reason names the place it leads to, since the name the user gave does not
    // show why the save is refused.
    EXPECT_EQ(saved.error().reason, "Not a regular file (the link leads to '/dev/null', a character device)");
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

    // The new file takes over the old mode, so the next save without the option would be refused
    // again.
    ASSERT_TRUE(saveFile(target, "new", {.replaceReadOnly = true}).ok());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Runs each of its tests twice, with an unnamed and with a named temporary file, as both must give
// the same result to the user.
class SaveFileEitherWay : public ::testing::TestWithParam<bool> {
protected:
    SaveOptions options() const { return {.unnamedTemporary = GetParam()}; }
};

TEST_P(SaveFileEitherWay, NamesUpToTheLimitSaveAndANewFileGetsTheUsualPermissions) {
    TempDirectory directory;
    // A new file asks for 0666, and the mask 027 takes away group write and all rights of others:
    // 0640 remains. The mask belongs to the process and is put back below.
    const ::mode_t mask = ::umask(027);
    // A temporary name adds 21 bytes: a dot, 16 hex digits and ".tmp". With 255 bytes as the
    // limit, 234 is the longest name that fits whole, so 235 is the first that has to be cut, and
    // 255 is the longest the target can have.
    for (const std::size_t length : {235u, 250u, 255u}) {
        SCOPED_TRACE(length);
        std::string name(length - 4, 'n');
        name += ".qla";
        ASSERT_TRUE(saveFile(directory / name, "first", options()).ok());   // new
        ASSERT_TRUE(saveFile(directory / name, "second", options()).ok());  // replaced
        EXPECT_EQ(readFile(directory / name), "second");
        EXPECT_EQ(fs::status(directory / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        // Removed so that the list at the end holds the accented name alone.
        fs::remove(directory / name);
    }
    // A name cut inside a letter would not be valid UTF-8; the cut falls before the letter.
    std::string accented;
    while (accented.size() < 250) accented += "\xC3\xA9";
    // The loop stops at 125 letters of two bytes each; with the extension the name has 254 bytes.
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
    // The mode is set after the owner because a change of owner clears the set-user-ID bit. The
    // save has to mind the same order to end with 06640.
    ASSERT_EQ(::chmod(target.c_str(), 06640), 0);
    ASSERT_TRUE(saveFile(target, "new", options()).ok());
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 06640u);
}

// Runs `work` in a child process and gives back what it returned.
std::string inChild(const std::function<std::string()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    // The child shares nothing with the test but the pipe, so a lost identity or a system call
    // filter ends with it. It leaves by _exit, which skips the test program's own clean-up.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string said = work();
        (void)!::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    // The parent's writing end is closed by now; while it was open, the read below would never see
    // the end of the data.
    std::string said;
    char buffer[512];
    // Reading goes on until the child closes its end, and only then is the child waited for, so a
    // long answer cannot block it on a full pipe.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

// Turns a result into text, the form in which a child can send it through the pipe.
std::string outcome(const SaveResult& saved) { return saved.ok() ? "saved" : saved.error().describe(); }

struct stat statusOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

TEST_P(SaveFileEitherWay, AFileWithASecondNameIsWrittenInPlaceAndBothNamesSeeTheNewText) {
    TempDirectory directory;
    const fs::path target = directory / "show.qla";
    writeFile(target, "an older and much longer content");
    fs::create_hard_link(target, directory / "also.qla");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Writing in place keeps the inode, while a rename would give this name a new one and leave
    // also.qla with the old text.
    const ino_t inode = statusOf(target).st_ino;

    // The new text is shorter than the old, so the file must also be cut, or the end of the old
    // text would still follow "new".
    ASSERT_TRUE(saveFile(target, "new", options()).ok());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(readFile(directory / "also.qla"), "new");
    EXPECT_EQ(statusOf(target).st_ino, inode);
    EXPECT_EQ(statusOf(target).st_nlink, 2u);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("also.qla", "show.qla"));

    // Through a link to the file, and growing it.
    fs::create_symlink("show.qla", directory / "link.qla");
    ASSERT_TRUE(saveFile(directory / "link.qla", std::string(100000, 'y'), options()).ok());
    EXPECT_EQ(readFile(directory / "also.qla"), std::string(100000, 'y'));
    EXPECT_TRUE(fs::is_symlink(directory / "link.qla"));
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("also.qla", "link.qla", "show.qla"));
}

// One file and one user who saves it. The mode is set before the save and expected unchanged after
// it, while the owner and group have expected values of their own.
struct OwnerCase {
    const char* name;
    uid_t fileOwner;
    gid_t fileGroup;
    mode_t mode;
    uid_t user;
    gid_t group;
    std::vector<gid_t> groups;  // the user's other groups
    bool replaceReadOnly = false;
    uid_t ownerAfter;  // the file's owner after the save
    gid_t groupAfter;
};

TEST(SaveFile, AFileWhoseOwnerOrGroupTheUserCannotGiveIsWrittenInPlaceAndKeepsThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make files of other users and become one";
    // In the first three rows the user may write the file but cannot give a new one its owner or
    // group. In the third, a file of group 65531 is saved by a user who is in group 65533 alone,
    // so a replacement would lose the group.
    const OwnerCase cases[] = {
        {"another user's file, its group shared", 65534, 65534, 0660, 65533, 65533, {65534}, false, 65534, 65534},
        {"another user's file that all may write", 65534, 65534, 0666, 65533, 65533, {}, false, 65534, 65534},
        {"the user's own file, of a group the user left", 65533, 65531, 0640, 65533, 65533, {}, false, 65533, 65531},
        // A file the user may not write, replaced because the user agreed: it cannot be written in
        // place, so the new file is the user's.
        {"another user's read-only file", 65534, 65534, 0644, 65533, 65533, {}, true, 65533, 65533},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory directory;
        // With this a rename would be possible too, so the choice to write in place rests on the
        // owner and group and not on the folder's rights.
        fs::permissions(directory.path(), fs::perms::all);  // the folder is everybody's to write
        const fs::path target = directory / "shared.qla";
        writeFile(target, "old");
        // The link count has gone up to two and is back at one when the save runs, so a second
        // name is not the reason for writing in place.
        fs::create_hard_link(target, directory / "dummy");  // gone again before the save
        fs::remove(directory / "dummy");
        ASSERT_EQ(::chown(target.c_str(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);

        const std::string said = inChild([&] {
            // The order is fixed: once setuid has given up root, the process may no longer change
            // its groups. There is no way back to root either, hence the child.
            if (::setgroups(c.groups.size(), c.groups.data()) != 0 || ::setgid(c.group) != 0 || ::setuid(c.user) != 0)
                return std::string("cannot become the user");
            return outcome(saveFile(target, "new", {.replaceReadOnly = c.replaceReadOnly}));
        });
        EXPECT_EQ(said, "saved");
        EXPECT_EQ(readFile(target), "new");
        const struct stat status = statusOf(target);
        EXPECT_EQ(status.st_uid, c.ownerAfter);
        EXPECT_EQ(status.st_gid, c.groupAfter);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_THAT(filesIn(directory.path()), ElementsAre("shared.qla"));
    }
}

// The second name forces the write in place, so the target itself is already overwritten when the
// limit strikes. The old line is far shorter than 4096 bytes and can be put back even while the
// limit still holds.
TEST(SaveFile, AnInPlaceWriteThatFailsPutsTheOldContentBack) {
    TempDirectory directory;
    const fs::path target = directory / "show.qla";
    const std::string old = "\"100\",\"50\",\"0 - Infinite\",\"a.gif\",\"100\",\"\",\"\",\"\"\r\n";
    writeFile(target, old);
    fs::create_hard_link(target, directory / "also.qla");

    const auto saved = saveOntoAFullDisk(target);

    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().reason, "File too large");
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(readFile(directory / "also.qla"), old);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("also.qla", "show.qla"));
}

// Makes every call of `call` in this process fail with `error` from now on.
bool failSystemCall(long call, int error) {
    // The filter first loads the architecture and lets calls of another one pass, since their
    // numbers mean other calls. Then it loads the call number: on a match the next step returns
    // the error, otherwise the jump skips that step and the call is allowed.
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<__u32>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program {
        static_cast<unsigned short>(std::size(filter)), filter
    };
    // The first prctl has to come before the second, as a process without privileges may not
    // install a filter otherwise. A filter cannot be taken off again, so this is for a child
    // process.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(SaveFile, WhenTheOldContentCannotBePutBackItsCopyStaysAndTheReasonSaysWhere) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the failing system call is set up for x86-64";
#endif
    TempDirectory directory;
    const fs::path target = directory / "show.qla";
    const std::string old = "the old project";
    writeFile(target, old);
    // The second name leads the save to the in-place way, the one that has to cut the file and put
    // old content back.
    fs::create_hard_link(target, directory / "also.qla");

    // The disk takes bytes but cannot cut the file to their length, neither for the new content
    // nor for the old one put back.
    const std::string said = inChild([&] {
        if (!failSystemCall(SYS_ftruncate, EIO)) return std::string("no filter");
        return outcome(saveFile(target, "the new and longer project"));
    });
    const std::string start = quotedName(target.string()) + ": Input/output error; the old content is kept in '";
    ASSERT_THAT(said, ::testing::StartsWith(start));
    ASSERT_THAT(said, ::testing::EndsWith("'"));
    // What lies between the known start and the closing quote is the path of the copy. Both ends
    // are asserted first, so the lengths taken off here are really there.
    const fs::path copy = said.substr(start.size(), said.size() - start.size() - 1);
    EXPECT_EQ(copy.parent_path(), directory.path());
    EXPECT_THAT(copy.filename().string(), ::testing::MatchesRegex("show\\.qla\\.[0-9a-f]{16}\\.bak"));
    EXPECT_EQ(readFile(copy), old);
    // The copy is readable by its owner alone, whatever the mode of the target.
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("also.qla", "show.qla", copy.filename().string()));

    // A later save does not take the copy for a leftover.
    letTheFileClockMove();
    // The filter ended with the child, so this save goes through. It would clear away leftovers
    // ending in ".tmp", but the copy ends in ".bak" and may be the last place with the old text.
    ASSERT_TRUE(saveFile(target, "new").ok());
    EXPECT_EQ(readFile(directory / "also.qla"), "new");
    EXPECT_EQ(readFile(copy), old);
}

// A child saves a large file over and over until it is stopped by `signal`, sent once `ready`
// says so; what is left in the folder is then the target alone.
std::vector<std::string> leftAfterStoppingASave(const TempDirectory& directory, int signal, bool unnamed,
                                                const std::function<bool()>& ready, bool secondName = false) {
    const fs::path target = directory / "private.qla";
    writeFile(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // The second name turns the saves below into writes in place.
    if (secondName) fs::create_hard_link(target, directory / "second.qla");
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};  // SIGQUIT would dump one
        setrlimit(RLIMIT_CORE, &noCore);
        // At 16 MiB a write takes long enough for the signal to land in the middle of one. The
        // loop has no end, so the child never returns into the test program.
        const std::string bytes(16 << 20, 'x');
        for (;;) (void)saveFile(target, bytes, {.unnamedTemporary = unnamed});
    }
    // If the awaited moment never comes, the signal is sent after 20 seconds all the same, and the
    // checks of the caller decide.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ready() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died of a signal: a save that cleans up after one still has to let it
    // end the process.
    EXPECT_TRUE(WIFSIGNALED(status));
    return filesIn(directory.path());
}

// True once a temporary file shows in the folder.
bool aTemporaryIn(const fs::path& folder) {
    // Looks at the ending alone, which is enough in a folder where a single child is saving.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().ends_with(".tmp")) return true;
    return false;
}

TEST(SaveFile, ANamedTemporaryFileIsPrivateFromItsStartAndRemovedWhenTheSaveIsStopped) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        TempDirectory directory;
        // Keeps the mode of the temporary file as it was while the child was still writing; empty
        // means that no such file was caught.
        std::optional<fs::perms> seen;
        const auto midWrite = [&] {
            for (const auto& entry : fs::directory_iterator(directory.path())) {
                if (!entry.path().string().ends_with(".tmp")) continue;
                // The file can be renamed away between the listing and this look at it. That is no
                // failure: the answer is false and the folder is listed again.
                std::error_code error;
                const auto status = fs::status(entry.path(), error);
                if (!error) seen = status.permissions();
                return !error;
            }
            return false;
        };
        EXPECT_THAT(leftAfterStoppingASave(directory, signal, false, midWrite), ElementsAre("private.qla"));
        ASSERT_TRUE(seen) << "no temporary file was seen";
        // The mode must be right from the moment the name shows, because rights narrowed later
        // would leave a time when others could open the file.
        EXPECT_EQ(*seen, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(SaveFile, AnUnnamedTemporaryFileLeavesNothingWhenTheSaveIsKilledOrStopped) {
    // SIGKILL cannot be caught, so no clean-up code runs; a file without a name goes away when the
    // last descriptor to it is closed.
    for (const int signal : {SIGKILL, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        TempDirectory directory;
        const auto start = std::chrono::steady_clock::now();
        // An unnamed file never shows in the folder, so there is nothing to wait for but time.
        const auto aWhile = [&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300); };
        EXPECT_THAT(leftAfterStoppingASave(directory, signal, true, aWhile), ElementsAre("private.qla"));
    }
}

TEST(SaveFile, AnInPlaceSaveStoppedBySignalsLeavesTheFileWholeAndNothingBeside) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        TempDirectory directory;
        const auto start = std::chrono::steady_clock::now();
        const auto midSave = [&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300); };
        EXPECT_THAT(leftAfterStoppingASave(directory, signal, true, midSave, true),
                    ElementsAre("private.qla", "second.qla"));
        const std::string left = readFile(directory / "second.qla");
        // Both contents are right: "old" if the first save was stopped and undone, the 16 MiB if
        // one had finished. A mixture or a shorter file is not.
        EXPECT_TRUE(left == "old" || left == std::string(16 << 20, 'x')) << left.size() << " bytes";
    }
}

TEST(SaveFile, WhatAKilledSaveLeftIsRemovedByTheNextSave) {
    TempDirectory directory;
    const auto midWrite = [&] { return aTemporaryIn(directory.path()); };
    const std::vector<std::string> left = leftAfterStoppingASave(directory, SIGKILL, false, midWrite);
    // The list is in order of name, so the target comes first and the temporary file, its name
    // plus a suffix, is at index 1, which is read next.
    ASSERT_EQ(left.size(), 2u) << "the kill left no temporary file";
    EXPECT_TRUE(left[1].ends_with(".tmp")) << left[1];
    // The leftover has to be older than the save that finds it, or it could pass for the file of a
    // save still going on.
    letTheFileClockMove();
    ASSERT_TRUE(saveFile(directory / "private.qla", "new").ok());
    EXPECT_EQ(readFile(directory / "private.qla"), "new");
    EXPECT_THAT(filesIn(directory.path()), ElementsAre("private.qla"));
}

// What a save or an open of "show.qla" may take for its own leftovers, and what it must leave.
class SaveLeftovers : public ::testing::TestWithParam<const char*> {
protected:
    // Saves or opens the target, as the parameter says.
    void saveOrOpen(const fs::path& target) {
        // Both ways must clear the same files: a save does it along with its writing, an open
        // through removeSaveLeftovers alone, which leaves the target as it is.
        if (std::string_view(GetParam()) == "save") ASSERT_TRUE(saveFile(target, "new").ok());
        else removeSaveLeftovers(target);
    }
};

TEST_P(SaveLeftovers, OnlyTheFileOwnLeftoversAreRemoved) {
    TempDirectory directory;
    const fs::path target = directory / "show.qla";
    writeFile(target, "old");
    // The full pattern: the target's name, a dot, 16 lower-case hex digits and ".tmp". Each name
    // kept below breaks it in one place or belongs to another target.
    const char* const leftovers[] = {"show.qla.0123456789abcdef.tmp", "show.qla.fedcba9876543210.tmp"};
    for (const char* name : leftovers) writeFile(directory / name, "a whole project");

    std::vector<std::string> kept = {
        "show.qla",
        "show.qla.0123456789ABCDEF.tmp",   // upper-case digits: not a name a save makes
        "show.qla.0123456789abcde.tmp",    // 15 digits
        "show.qla.0123456789abcdef0.tmp",  // 17 digits
        "show.qla.0123456789abcdeg.tmp",   // not hex
        "show.qla.0123456789abcdef.tmp~",  // another ending
        "show.qla.0123456789abcdef.bak",   // another extension
        "show.qla.tmp",
        "xshow.qla.0123456789abcdef.tmp",  // another file's
        "show.ql.0123456789abcdef.tmp",
        "other.qla.0123456789abcdef.tmp",
    };
    // Starts at 1 because the first entry is the target, already written.
    for (std::size_t i = 1; i < kept.size(); ++i) writeFile(directory / kept[i], "foreign");
    // Of the pattern, but not what a save leaves: a folder, a link, a file with a second link, a
    // file a running save holds, and (for root) a file of another user.
    fs::create_directory(directory / "show.qla.1111111111111111.tmp");
    writeFile(directory / "elsewhere", "linked to");
    fs::create_symlink("elsewhere", directory / "show.qla.2222222222222222.tmp");
    writeFile(directory / "show.qla.3333333333333333.tmp", "two names");
    fs::create_hard_link(directory / "show.qla.3333333333333333.tmp", directory / "second name");
    writeFile(directory / "show.qla.4444444444444444.tmp", "being saved");
    const int running = ::open((directory / "show.qla.4444444444444444.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    // The lock belongs to this open descriptor, so the clean-up, which opens the file anew, finds
    // it taken even though it runs in the same process. It must be held until saveOrOpen has
    // returned.
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    kept.insert(kept.end(), {"show.qla.1111111111111111.tmp", "elsewhere", "show.qla.2222222222222222.tmp",
                             "show.qla.3333333333333333.tmp", "second name", "show.qla.4444444444444444.tmp"});
    if (::geteuid() == 0) {
        writeFile(directory / "show.qla.5555555555555555.tmp", "someone else's");
        ASSERT_EQ(::chown((directory / "show.qla.5555555555555555.tmp").c_str(), 65534, 65534), 0);
        kept.push_back("show.qla.5555555555555555.tmp");
    }
    // The entries were added by reason and not by name, while the folder's list comes sorted.
    std::sort(kept.begin(), kept.end());

    letTheFileClockMove();
    saveOrOpen(target);
    ::close(running);
    EXPECT_EQ(filesIn(directory.path()), kept);
    // Had the link been followed or the shared file emptied, the damage would show here and not in
    // the list of names.
    EXPECT_EQ(readFile(directory / "elsewhere"), "linked to");
    EXPECT_EQ(readFile(directory / "second name"), "two names");
}

TEST_P(SaveLeftovers, ALeftoverOfALongNameAndOneBehindALinkAreRemoved) {
    TempDirectory directory;
    fs::create_directory(directory / "real");
    // A long name is cut before the suffix so that the temporary name fits.
    const std::string longName = std::string(246, 'n') + ".qla";
    writeFile(directory / "real" / longName, "old");
    // The name has 250 bytes and the suffix 21, together more than 255, so a save keeps 234
    // letters, which drops the extension as well. The clean-up has to cut in the same way to know
    // this file as its own.
    writeFile(directory / "real" / (longName.substr(0, 255 - 21) + ".00000000deadbeef.tmp"), "leftover");
    // The leftover lies beside the file a link leads to.
    fs::create_symlink("real/" + longName, directory / "link.qla");
    const std::string shorter = longName.substr(0, 255 - 22) + ".00000000deadbeef.tmp";  // cut one letter too soon
    writeFile(directory / "real" / shorter, "foreign");
    letTheFileClockMove();
    saveOrOpen(directory / "link.qla");
    // The shorter name has 233 letters before its dot and so does not match the cut. It sorts
    // first because a dot comes before "n".
    EXPECT_THAT(filesIn(directory / "real"), ElementsAre(shorter, longName));
}

// These words reach saveOrOpen as they stand, where "save" is compared and anything else means an
// open.
INSTANTIATE_TEST_SUITE_P(SaveOrOpen, SaveLeftovers, ::testing::Values("save", "open"));

INSTANTIATE_TEST_SUITE_P(UnnamedOrNamed, SaveFileEitherWay, ::testing::Bool());

}  // namespace
}  // namespace quillon

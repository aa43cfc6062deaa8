/*
 * Checks the lock that lets one copy of the game run at a time, by taking it repeatedly under one
 * name and looking at the files it leaves. Each test points the environment at a scratch folder,
 * so the choice of lock folder can be steered and its contents counted. The first tests cover
 * holding, releasing and the note a holder leaves. The later ones spoil the runtime folder, the
 * lock file or the private state folder and check where the lock goes, or that it is given up.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "ended_process.h"

#include "platform/env_guard.h"
#include "settings/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Locks compete when their names are equal, so the tests share this one wherever two copies should
// meet.
const char* const lockName = "{22005981-QNT-211219-A53D-921B41C722F2}";

// Member order matters: scratch is read from scratchFolder, which must exist first. env comes last
// and is destroyed first, so the variables are put back before the folder object goes.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override { env.set("XDG_RUNTIME_DIR", scratch.c_str()); }
    ScratchFolder scratchFolder;
    const fs::path scratch = scratchFolder.path();
    EnvironmentGuard env;
};

// Two objects in one process exclude each other just as two processes do. release() frees the lock
// while `first` still exists, so the third gets it without waiting for a destructor.
TEST_F(InstanceLockTest, IsRefusedWhileHeldAndGrantedAfterRelease) {
    platform::InstanceLock first(lockName);
    ASSERT_TRUE(first.acquired());
    EXPECT_FALSE(first.heldElsewhere());

    platform::InstanceLock second(lockName);
    EXPECT_FALSE(second.acquired());
    EXPECT_TRUE(second.heldElsewhere());

    first.release();
    platform::InstanceLock third(lockName);
    EXPECT_TRUE(third.acquired());
}

TEST_F(InstanceLockTest, IsRefusedToAnotherProcessAndFreedWhenTheHolderEnds) {
    auto lockInChild = [] {
        pid_t child = fork();
        // _exit ends the child at once, without running the destructor of the temporary lock or
        // the test program's own exit handlers. The lock has to fall free through the end of the
        // process, and the exit code carries the answer.
        if (child == 0) _exit(platform::InstanceLock(lockName).acquired() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    {
        platform::InstanceLock held(lockName);
        ASSERT_TRUE(held.acquired());
        // The child is a copy of a process that holds the lock and must still be refused when it
        // asks for its own.
        EXPECT_FALSE(lockInChild());
    }
    EXPECT_TRUE(lockInChild());
}

TEST_F(InstanceLockTest, LocksOfDifferentNamesAreIndependent) {
    platform::InstanceLock a(lockName);
    platform::InstanceLock b("another game");
    EXPECT_TRUE(a.acquired());
    EXPECT_TRUE(b.acquired());
}

// A refused copy reads what the holder last wrote. Writing ":7" after ":12.0" must not leave the
// tail of the longer note behind.
TEST_F(InstanceLockTest, ACopyRefusedTheLockReadsTheHoldersLatestNote) {
    {
        platform::InstanceLock first(lockName);
        ASSERT_TRUE(first.acquired());
        EXPECT_EQ(platform::InstanceLock(lockName).holderNote(), "") << "no note left yet";
        first.leaveNote(":12.0");
        first.leaveNote(":7");  // a shorter note replaces the longer one whole
        platform::InstanceLock second(lockName);
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_EQ(second.holderNote(), ":7");
        second.leaveNote(":99");  // only the holder writes
        EXPECT_EQ(platform::InstanceLock(lockName).holderNote(), ":7");
    }
    // The next holder's own copy of the lock says nothing about a holder.
    platform::InstanceLock next(lockName);
    ASSERT_TRUE(next.acquired());
    EXPECT_EQ(next.holderNote(), "");
}

// The name contains path separators. Exactly one entry in the scratch folder shows that the lock
// file was created directly inside it.
TEST_F(InstanceLockTest, NameCannotPlaceTheLockFileOutsideTheLockFolder) {
    platform::InstanceLock lock("../../escape/here");
    ASSERT_TRUE(lock.acquired());
    EXPECT_FALSE(fs::exists(scratch.parent_path() / "escape"));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch), fs::directory_iterator{}), 1);
}

TEST_F(InstanceLockTest, WithoutRuntimeFolderUsesAPrivateFolderOfTheUserAndNeverTmp) {
    env.set("XDG_RUNTIME_DIR", nullptr);
    // Temporary files are directed to a folder the test watches, so a lock put there would show at
    // the end.
    env.set("TMPDIR", (scratch / "tmp").c_str());
    fs::create_directory(scratch / "tmp");
    struct Case {
        std::optional<std::string> stateHome;  // nothing: unset
        fs::path folder;
    };
    // An absolute XDG_STATE_HOME is used as it is. An unset or a relative one gives way to
    // .local/state below HOME.
    const Case cases[] = {
        {(scratch / "state").string(), scratch / "state" / "zelmo"},
        {std::nullopt, scratch / "home" / ".local" / "state" / "zelmo"},
        {"relative/state", scratch / "home" / ".local" / "state" / "zelmo"},
    };
    env.set("HOME", (scratch / "home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        env.set("XDG_STATE_HOME", c.stateHome ? c.stateHome->c_str() : nullptr);
        platform::InstanceLock lock(lockName);
        ASSERT_TRUE(lock.acquired());
        // The folder must be open to its owner alone, mode 0700, and the file below must be 0600.
        EXPECT_EQ(fs::status(c.folder).permissions() & fs::perms::mask, fs::perms::owner_all);
        // The second and third case share a folder. One entry there shows that the file left by
        // the earlier lock is used again under the same name.
        ASSERT_EQ(std::distance(fs::directory_iterator(c.folder), fs::directory_iterator{}), 1);
        const fs::path file = fs::directory_iterator(c.folder)->path();
        // symlink_status does not follow links, so a link to a regular file would fail here.
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(platform::InstanceLock(lockName).heldElsewhere());
    }
    EXPECT_TRUE(fs::is_empty(scratch / "tmp"));
}

// A runtime folder others may write into, or one that cannot hold a file, is passed over: the lock
// lies in the private state folder, and a second copy is kept out all the same.
TEST_F(InstanceLockTest, ARuntimeFolderThatCannotBeTrustedOrUsedLeavesTheLockToTheStateFolder) {
    env.set("XDG_STATE_HOME", (scratch / "state").c_str());
    fs::create_directory(scratch / "shared");
    // Mode 1777, as shared temporary folders have. The sticky bit alone must not make such a
    // folder acceptable.
    fs::permissions(scratch / "shared", fs::perms::all | fs::perms::sticky_bit);
    std::ofstream(scratch / "plain") << "";
    // With 5001 characters the path is beyond Linux's limit of 4096, so no file can be opened
    // under it.
    const std::string tooLong = "/" + std::string(5000, 'r');
    for (const std::string& runtime : {(scratch / "shared").string(), (scratch / "plain").string(), tooLong}) {
        SCOPED_TRACE(runtime.substr(0, 80));
        env.set("XDG_RUNTIME_DIR", runtime.c_str());
        platform::InstanceLock lock(lockName);
        ASSERT_TRUE(lock.acquired());
        EXPECT_TRUE(fs::is_empty(scratch / "shared"));
        // All three rounds fall back to the same folder and the same name, so the count stays at
        // one.
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch / "state" / "zelmo"), fs::directory_iterator{}), 1);
        EXPECT_TRUE(platform::InstanceLock(lockName).heldElsewhere());
    }
}

// What another user (or anyone before us) may have put in the lock's place is not our lock: it
// makes way for a private file of ours, and the next copy is still kept out.
TEST_F(InstanceLockTest, APlantedLockFileIsReplacedByAPrivateOne) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> plant;
        // Giving a file to another user needs root rights; without them the case is skipped.
        bool asRootOnly;
    };
    const fs::path elsewhere = scratch / "elsewhere";
    const Case cases[] = {
        {"a link to another file", [&](const fs::path& file) { fs::create_symlink(elsewhere, file); }, false},
        {"a link to nowhere", [&](const fs::path& file) { fs::create_symlink(scratch / "nowhere", file); }, false},
        {"a file others may write",
         [](const fs::path& file) {
             writeFile(file, "");
             fs::permissions(file, fs::perms::all);
         },
         false},
        {"another user's file",
         [](const fs::path& file) {
             writeFile(file, "");
             fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
             ASSERT_EQ(chown(file.c_str(), anotherUser, anotherUser), 0);
         },
         true},
    };
    // Each planted file is tried in the runtime folder and again in the private one, which is used
    // when XDG_RUNTIME_DIR is unset.
    for (const bool fallback : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fallback ? ", in the private folder" : ", in the runtime folder"));
            if (c.asRootOnly && getuid() != 0) continue;
            const fs::path folder = fallback ? scratch / "state" / "zelmo" : scratch / "run";
            fs::remove_all(folder);
            fs::create_directories(folder);
            // Set explicitly because create_directories is subject to the umask, and a folder with
            // wider rights would be refused before the planted file mattered.
            fs::permissions(folder, fs::perms::owner_all);
            env.set("XDG_RUNTIME_DIR", fallback ? nullptr : folder.c_str());
            env.set("XDG_STATE_HOME", (scratch / "state").c_str());
            writeFile(elsewhere, "keep");
            {
                // The inner block ends the probe's hold but leaves its file behind. The name is
                // then read from the folder, so the test need not know how it is formed.
                platform::InstanceLock probe(lockName);  // learns the lock file's name
            }
            ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
            const fs::path file = fs::directory_iterator(folder)->path();
            fs::remove(file);
            c.plant(file);

            platform::InstanceLock lock(lockName);
            EXPECT_TRUE(lock.acquired());
            struct stat info {};
            // lstat looks at the entry itself. With stat, a link left in place would be judged by
            // the file it points to.
            ASSERT_EQ(lstat(file.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_uid, getuid());
            // The mask 077 covers all rights of group and others, and none may be set.
            EXPECT_EQ(info.st_mode & 077, 0u);
            EXPECT_EQ(contentsOf(elsewhere), "keep");
            // Opening the link with permission to create would have made its target, so the
            // missing file shows the link was not followed.
            EXPECT_FALSE(fs::exists(scratch / "nowhere"));
            EXPECT_TRUE(platform::InstanceLock(lockName).heldElsewhere());
        }
    }
}

// With no runtime folder and an unusable private one there is nowhere left for the lock. Both
// answers are then false, which sets this apart from a refusal because another copy runs.
TEST_F(InstanceLockTest, APrivateFolderOthersMayEnterOrThatIsALinkIsNotTrustedAndTheGameRunsUnguarded) {
    env.set("XDG_RUNTIME_DIR", nullptr);
    env.set("XDG_STATE_HOME", (scratch / "state").c_str());
    const fs::path folder = scratch / "state" / "zelmo";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"open to others",
         [&] {
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::all);
         }},
        {"a link to a shared folder",
         [&] {
             fs::create_directories(scratch / "state");
             fs::create_directory(scratch / "shared");
             fs::create_directory_symlink(scratch / "shared", folder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a link itself and not what it points to, so the shared folder needs
        // its own removal.
        fs::remove_all(scratch / "state");
        fs::remove_all(scratch / "shared");
        c.plant();
        platform::InstanceLock lock(lockName);
        EXPECT_FALSE(lock.acquired());
        EXPECT_FALSE(lock.heldElsewhere());
        // The first case has no shared folder, and is_empty throws for a missing path, so
        // existence is asked first. In the second case no lock file may have gone through the
        // link.
        EXPECT_FALSE(fs::exists(scratch / "shared") && !fs::is_empty(scratch / "shared"));
    }
}

}  // namespace

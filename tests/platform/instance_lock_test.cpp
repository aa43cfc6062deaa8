#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/env_guard.h"
#include "settings/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const char* const lockName = "{22005981-QNT-211219-A53D-921B41C722F2}";

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override { env.set("XDG_RUNTIME_DIR", scratch.c_str()); }
    ScratchFolder scratchFolder;
    const fs::path scratch = scratchFolder.path();
    EnvironmentGuard env;
};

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
        if (child == 0) _exit(platform::InstanceLock(lockName).acquired() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    {
        platform::InstanceLock held(lockName);
        ASSERT_TRUE(held.acquired());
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

TEST_F(InstanceLockTest, NameCannotPlaceTheLockFileOutsideTheLockFolder) {
    platform::InstanceLock lock("../../escape/here");
    ASSERT_TRUE(lock.acquired());
    EXPECT_FALSE(fs::exists(scratch.parent_path() / "escape"));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch), fs::directory_iterator{}), 1);
}

TEST_F(InstanceLockTest, WithoutRuntimeFolderUsesAPrivateFolderUnderTmpdir) {
    env.set("XDG_RUNTIME_DIR", nullptr);
    env.set("TMPDIR", scratch.c_str());
    platform::InstanceLock lock(lockName);
    ASSERT_TRUE(lock.acquired());
    fs::path folder = scratch / ("zelmo-lock-" + std::to_string(getuid()));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::mask, fs::perms::owner_all);
    EXPECT_FALSE(platform::InstanceLock(lockName).acquired());
}

TEST_F(InstanceLockTest, FallbackFolderOpenToOthersIsNotTrustedAndTheGameRunsUnguarded) {
    env.set("XDG_RUNTIME_DIR", nullptr);
    env.set("TMPDIR", scratch.c_str());
    fs::path folder = scratch / ("zelmo-lock-" + std::to_string(getuid()));
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    platform::InstanceLock lock(lockName);
    EXPECT_FALSE(lock.acquired());
    EXPECT_FALSE(lock.heldElsewhere());
}

}  // namespace

#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/env_guard.h"
#include "settings/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::removeTempFolder(); }
    void TearDown() override {
        platform::removeTempFolder();
        fs::permissions(scratch, fs::perms::owner_all);
    }
    static fs::perms modeOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }
    ScratchFolder scratchFolder;
    const fs::path scratch = scratchFolder.path();
    EnvironmentGuard env;
};

TEST_F(PathsTest, ProgramFolderHoldsTheRunningProgram) {
    EXPECT_TRUE(fs::equivalent(platform::programFolder() / fs::read_symlink("/proc/self/exe").filename(),
                               "/proc/self/exe"));
}

TEST_F(PathsTest, DataFileLiesBesideTheProgramWhenItsFolderIsWritable) {
    EXPECT_EQ(platform::dataFileFor(scratch), scratch / "zelmrk");
}

TEST_F(PathsTest, DataFileFallsBackToTheUserDataFolderWhenTheProgramFolderIsNotWritable) {
    // /proc/self refuses writes even to root; a folder without write permission does for other users.
    std::vector<fs::path> readOnlyFolders{"/proc/self"};
    if (getuid() != 0) {
        fs::create_directory(scratch / "ro");
        fs::permissions(scratch / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        readOnlyFolders.push_back(scratch / "ro");
    }
    env.set("XDG_DATA_HOME", (scratch / "data").c_str());
    for (const fs::path& folder : readOnlyFolders) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(platform::dataFileFor(folder), scratch / "data" / "zelmo" / "zelmrk");
        EXPECT_TRUE(fs::is_directory(scratch / "data" / "zelmo"));
    }
}

TEST_F(PathsTest, DataFileFallbackUsesHomeWhenXdgDataHomeIsUnsetOrRelative) {
    env.set("HOME", scratch.c_str());
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/data"}) {
        env.set("XDG_DATA_HOME", xdg);
        EXPECT_EQ(platform::dataFileFor("/proc/self"), scratch / ".local/share/zelmo/zelmrk");
    }
}

TEST_F(PathsTest, TempFolderIsPrivateAndLiesInTheRuntimeFolder) {
    env.set("XDG_RUNTIME_DIR", scratch.c_str());
    fs::path temp = platform::tempFolder();
    EXPECT_EQ(temp.parent_path(), scratch);
    EXPECT_TRUE(temp.filename().string().starts_with("zelmo-"));
    EXPECT_EQ(modeOf(temp), fs::perms::owner_all);
    EXPECT_EQ(platform::tempFolder(), temp) << "one folder for the whole run";
}

TEST_F(PathsTest, TempFolderWithoutRuntimeFolderLiesUnderTmpdir) {
    env.set("XDG_RUNTIME_DIR", nullptr);
    env.set("TMPDIR", scratch.c_str());
    fs::path temp = platform::tempFolder();
    EXPECT_EQ(temp.parent_path(), scratch);
    EXPECT_EQ(modeOf(temp), fs::perms::owner_all);
}

TEST_F(PathsTest, RemovingTheTempFolderDeletesItsFilesAndTheNextCallMakesAFreshOne) {
    env.set("XDG_RUNTIME_DIR", scratch.c_str());
    fs::path temp = platform::tempFolder();
    std::ofstream(temp / "m1.mid") << "MThd";
    platform::removeTempFolder();
    EXPECT_FALSE(fs::exists(temp));
    fs::path next = platform::tempFolder();
    EXPECT_TRUE(fs::is_directory(next));
    EXPECT_NE(next, temp);
}

TEST_F(PathsTest, TempFolderIsGoneWhenTheProgramHasExited) {
    env.set("XDG_RUNTIME_DIR", scratch.c_str());
    pid_t child = fork();
    if (child == 0) {
        std::ofstream(platform::tempFolder() / "m1.mid") << "MThd";
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(fs::is_empty(scratch)) << "the child's folder was removed at its exit";
}

TEST_F(PathsTest, TempFolderThatCannotBeMadeIsAFailure) {
    env.set("XDG_RUNTIME_DIR", (scratch / "missing").c_str());
    EXPECT_THROW(platform::tempFolder(), std::runtime_error);
}

}  // namespace

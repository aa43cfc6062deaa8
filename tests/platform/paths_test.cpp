/*
 * Checks where the game looks for its data file and which leftover track folders it deletes, using
 * files built in a scratch folder and environment variables set by each test. The larger tests
 * fill a table of situations first, then run one loop that puts the question to the platform code
 * and compares the path, the reason or what is left on disk. Some situations depend on who runs
 * the tests: only root can give a file to another user, and only other users are stopped by
 * permission bits. Those tests therefore branch on getuid().
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ended_process.h"

#include "platform/env_guard.h"
#include "settings/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the scratch folder itself is open to its owner
    // when scratchFolder goes.
    void TearDown() override { fs::permissions(scratch, fs::perms::owner_all); }
    ScratchFolder scratchFolder;
    // Initialised from scratchFolder, so it must stay declared after it: members are built in the
    // order they are declared.
    const fs::path scratch = scratchFolder.path();
    EnvironmentGuard env;
};

// /proc/self/exe links to the running binary. Its file name is joined to the folder under test,
// and equivalent() compares the files themselves, so two spellings of one path still match.
TEST_F(PathsTest, ProgramFolderHoldsTheRunningProgram) {
    EXPECT_TRUE(
        fs::equivalent(platform::programFolder() / fs::read_symlink("/proc/self/exe").filename(), "/proc/self/exe"));
}

TEST_F(PathsTest, DataFileLiesBesideTheProgramOnlyForAPortableCopy) {
    env.set("XDG_DATA_HOME", (scratch / "data").c_str());
    // The expected answer for each case whose folder must not hold the data file.
    const fs::path userData = scratch / "data" / "zelmo" / "zelmrk";
    struct Case {
        fs::path folder;
        bool beside;
    };
    // A portable copy is made by putting a data file beside the program; a link to one counts, even
    // one whose target is not there yet.
    fs::create_directories(scratch / "usr" / "bin");
    fs::create_directories(scratch / "fresh");
    fs::create_directories(scratch / "linked");
    std::ofstream(scratch / "zelmrk") << "";
    std::ofstream(scratch / "usr" / "bin" / "zelmrk") << "";
    // Nothing creates "elsewhere", so the link dangles. A test that follows links, such as
    // fs::exists, would report no file here and lose the portable copy.
    fs::create_symlink(scratch / "elsewhere", scratch / "linked" / "zelmrk");
    // The player's, but anyone may write into it: anyone could swap the data file for a link.
    fs::create_directories(scratch / "open");
    std::ofstream(scratch / "open" / "zelmrk") << "";
    fs::permissions(scratch / "open", fs::perms::all);
    std::vector<Case> cases{
        {scratch / "open", false},
        {scratch, true},
        {scratch / "usr" / "bin", true},  // named like a system folder, but the player's own
        {scratch / "linked", true},
        {scratch / "fresh", false},  // a build folder or an unpacked copy without a data file
        {"/usr/bin", false},
        {"/usr/games", false},
        {"/usr/local/games", false},
        {"/opt", false},
        {"/bin", false},
        {"/proc/self", false},  // no one may write there, not even root
    };
    // Root passes permission bits, so a read-only folder would prove nothing there; chown to
    // another user needs root. Each kind of user gets the case it can really build.
    if (getuid() == 0) {
        // Writable for everyone, but another user's: an installed program run by a player.
        fs::create_directory(scratch / "theirs");
        std::ofstream(scratch / "theirs" / "zelmrk") << "";
        fs::permissions(scratch / "theirs", fs::perms::all);
        ASSERT_EQ(chown((scratch / "theirs").c_str(), anotherUser, anotherUser), 0);
        cases.push_back({scratch / "theirs", false});
    } else {
        fs::create_directory(scratch / "ro");
        std::ofstream(scratch / "ro" / "zelmrk") << "";
        // The data file has to be written before this line, since without the write bit the folder
        // takes no new entries.
        fs::permissions(scratch / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({scratch / "ro", false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(platform::dataFileFor(c.folder).file, c.beside ? c.folder / "zelmrk" : userData);
    }
    // The test itself never made this folder, so it was the lookup that prepared it for the
    // fallback file.
    EXPECT_TRUE(fs::is_directory(scratch / "data" / "zelmo"));
    EXPECT_FALSE(fs::exists(scratch / "fresh" / "zelmrk")) << "asking makes no data file beside the program";
}

// Whatever stands in the way, the game learns it at once (a FIFO is never waited on) and plays
// without a data file, knowing which path is at fault and why.
TEST_F(PathsTest, ADataFileThatCannotBeUsedLeavesTheRunWithoutOneAndSaysWhy) {
    const fs::path data = scratch / "data";
    struct Case {
        const char* what;
        std::function<void()> setUp;
        fs::path path;
        std::string reason;
    };
    // The setUp functions run later, in the loop, after data/zelmo has been made anew, so they may
    // put things into it. An ASSERT that fails inside one leaves only that function, and the loop
    // goes on. The name of 5000 letters exceeds the 4096 bytes Linux allows for a path.
    std::vector<Case> cases{
        {"XDG_DATA_HOME a file",
         [&] {
             // A plain file stands where a folder is needed, so the path reported is the "zelmo"
             // folder that cannot exist below it.
             std::ofstream(scratch / "plain") << "";
             env.set("XDG_DATA_HOME", (scratch / "plain").c_str());
         },
         scratch / "plain" / "zelmo", "Kein Ordner"},
        {"XDG_DATA_HOME too long", [&] { env.set("XDG_DATA_HOME", ("/" + std::string(5000, 'x')).c_str()); },
         "/" + std::string(5000, 'x') + "/zelmo", "Dateiname zu lang"},
        {"HOME unset", [&] { env.set("HOME", nullptr); }, "HOME", "HOME ist nicht gesetzt"},
        {"HOME relative", [&] { env.set("HOME", "home/player"); }, "home/player", "HOME ist kein absoluter Pfad"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo((data / "zelmo" / "zelmrk").c_str(), 0600), 0); }, data / "zelmo" / "zelmrk",
         "Keine gewöhnliche Datei"},
        {"a folder", [&] { fs::create_directory(data / "zelmo" / "zelmrk"); }, data / "zelmo" / "zelmrk",
         "Keine gewöhnliche Datei"},
    };
    if (getuid() == 0) {
        cases.push_back({"another user's link",
                         [&] {
                             std::ofstream(scratch / "notes.txt") << "private";
                             fs::create_symlink(scratch / "notes.txt", data / "zelmo" / "zelmrk");
                             // lchown changes the link itself; chown would follow it and give
                             // notes.txt away instead, leaving the link with its old owner.
                             ASSERT_EQ(lchown((data / "zelmo" / "zelmrk").c_str(), anotherUser, anotherUser), 0);
                         },
                         data / "zelmo" / "zelmrk", "Gehört einem anderen Benutzer"});
    } else {
        cases.push_back({"no permission to read",
                         [&] {
                             std::ofstream(data / "zelmo" / "zelmrk") << "";
                             // Mode 000 stops even the owner from opening the file, but not root,
                             // hence the other branch.
                             fs::permissions(data / "zelmo" / "zelmrk", fs::perms::none);
                         },
                         data / "zelmo" / "zelmrk", "Keine Berechtigung"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, such as the FIFO or a link; remove_all deletes a link
        // without touching its target.
        fs::remove_all(data);
        fs::create_directories(data / "zelmo");
        env.set("HOME", scratch.c_str());
        env.set("XDG_DATA_HOME", nullptr);
        env.set("XDG_DATA_HOME", data.c_str());
        // The case's name steers this: HOME is consulted only when XDG_DATA_HOME gives no usable
        // folder, so cases that begin with "HOME" must run without it. Renaming one changes what
        // it tests.
        if (std::string(c.what).starts_with("HOME")) env.set("XDG_DATA_HOME", nullptr);
        c.setUp();
        // No data file can lie in /proc/self, which forces the choice on to the user's own data
        // folder.
        const platform::DataFileChoice choice = platform::dataFileFor("/proc/self");
        EXPECT_TRUE(choice.file.empty());
        // An ASSERT, because the lines below read through the value.
        ASSERT_TRUE(choice.unusable);
        EXPECT_EQ(choice.unusable->path, c.path);
        EXPECT_EQ(choice.unusable->reason, c.reason);
        EXPECT_FALSE(choice.unusable->reasonEnglish.empty());
    }
}

TEST_F(PathsTest, DataFileFallbackUsesHomeWhenXdgDataHomeIsUnsetOrRelative) {
    env.set("HOME", scratch.c_str());
    // The cast gives both list entries the type const char*; a bare nullptr beside a string
    // literal would leave the loop no common type to deduce.
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/data"}) {
        env.set("XDG_DATA_HOME", xdg);
        EXPECT_EQ(platform::dataFileFor("/proc/self").file, scratch / ".local/share/zelmo/zelmrk");
    }
}

// The runtime folder first, else TMPDIR; only the folders of ended runs go.
TEST_F(PathsTest, TrackFoldersOfEndedRunsAreRemovedAndNothingElse) {
    env.set("XDG_RUNTIME_DIR", scratch.c_str());
    const std::string dead = std::to_string(pidOfAnEndedProcess());
    // The form that goes is "zelmo-", the process number, "-" and six characters.
    const std::vector<std::string> ended{"zelmo-" + dead + "-a1B2c3", "zelmo-" + dead + "-zzzzzz"};
    // Each name misses that form or names a live process: number 1 is always running, and the
    // others lack a number, the ending or the right beginning.
    std::vector<std::string> kept{"zelmo-1-a1B2c3",  // a copy that still plays
                                  "zelmo-run-abcdef",    "zelmo-lock-0",       "zelmo-" + dead,
                                  "zelmo-" + dead + "-", "zelmo-test-" + dead, "other-" + dead + "-a1B2c3"};
    for (const std::string& name : ended) {
        fs::create_directory(scratch / name);
        // A file inside means that removing only empty folders would not pass.
        std::ofstream(scratch / name / "m1.mid") << "MThd";
    }
    for (const std::string& name : kept) fs::create_directory(scratch / name);
    fs::create_directory(scratch / "elsewhere");
    std::ofstream(scratch / "elsewhere" / "m1.mid") << "MThd";
    const std::string link = "zelmo-" + dead + "-linkto";
    fs::create_directory_symlink(scratch / "elsewhere", scratch / link);
    // Added after the loop above, which would otherwise have made a plain folder of this name. The
    // link, the file and the foreign folder all have the fitting form with a dead process number,
    // so only their kind or owner can save them.
    kept.push_back(link);
    std::ofstream(scratch / ("zelmo-" + dead + "-file00")) << "not a folder";
    kept.push_back("zelmo-" + dead + "-file00");
    if (getuid() == 0) {
        const std::string foreign = "zelmo-" + dead + "-theirs";
        fs::create_directory(scratch / foreign);
        ASSERT_EQ(chown((scratch / foreign).c_str(), anotherUser, anotherUser), 0);
        kept.push_back(foreign);
    }

    platform::removeOldTrackFolders();

    kept.push_back("elsewhere");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(scratch)) left.push_back(e.path().filename().string());
    // A directory is listed in no set order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(fs::exists(scratch / "elsewhere" / "m1.mid")) << "a link is not followed";
}

TEST_F(PathsTest, OldTrackFoldersUnderTmpdirGoWithoutARuntimeFolder) {
    // With this unset, TMPDIR is the place searched.
    env.set("XDG_RUNTIME_DIR", nullptr);
    env.set("TMPDIR", scratch.c_str());
    const fs::path ended = scratch / ("zelmo-" + std::to_string(pidOfAnEndedProcess()) + "-a1B2c3");
    fs::create_directory(ended);
    std::ofstream(ended / "m1.mid") << "MThd";
    platform::removeOldTrackFolders();
    EXPECT_FALSE(fs::exists(ended));
}

}  // namespace

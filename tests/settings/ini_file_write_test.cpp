// The data file on a real file system: the file the player has is the file that is written, and
// nothing of ours is left lying around.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ended_process.h"
#include "settings/ini_file.h"
#include "settings/scratch_folder.h"

namespace fs = std::filesystem;
using settings::IniFile;

namespace {

// Tests here share one path, zelmrk, which a test may turn into a plain file, a link or nothing at
// all before it writes.
class IniFileWrite : public ::testing::Test {
protected:
    // Gives the bare names in a folder, sorted because a directory iterator promises no order and
    // the tests compare whole lists.
    std::vector<std::string> entries(const fs::path& in) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(in)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads whatever the path leads to now and changes one value in memory; the disk stays as it
    // is until the caller writes the result. If there is no file, the text is just the new section
    // with its one key.
    IniFile changed() const {
        IniFile ini = IniFile::read(file);
        ini.set("einst", "grsse", "9");
        return ini;
    }

    ScratchFolder folder;
    fs::path file = folder / "zelmrk";
};

TEST_F(IniFileWrite, ALinkIsWrittenThroughToItsTargetAndStaysALink) {
    struct Case {
        const char* what;
        fs::path link;  // as the link holds it
        fs::path target;
    };
    // A relative link counts from the folder it lies in, not from the working directory. The third
    // case takes two steps: zelmrk leads to hop, and hop to sync/zelmo.ini.
    const Case cases[] = {
        {"relative link", "sync/zelmo.ini", folder / "sync" / "zelmo.ini"},
        {"absolute link", folder / "sync" / "zelmo.ini", folder / "sync" / "zelmo.ini"},
        {"link to a link", "hop", folder / "sync" / "zelmo.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the round before left. fs::remove deletes a link itself and not its target,
        // and in the first round, when there is nothing to delete, these calls do no harm.
        fs::remove_all(folder / "sync");
        fs::remove(folder / "hop");
        fs::remove(file);
        fs::create_directory(folder / "sync");
        writeFile(folder / "sync" / "zelmo.ini", "[K01]\nX01=1\n");
        fs::create_symlink("sync/zelmo.ini", folder / "hop");
        fs::create_symlink(c.link, file);

        changed().write(file);

        EXPECT_EQ(contentsOf(c.target), "[K01]\nX01=1\n[einst]\ngrsse=9\n");
        EXPECT_TRUE(fs::is_symlink(file));
        // The link must hold the same words as before. A link made anew with the resolved path
        // would still pass the check above but fail here for the relative case.
        EXPECT_EQ(fs::read_symlink(file), c.link);
        EXPECT_EQ(entries(folder / "sync"), std::vector<std::string>{"zelmo.ini"}) << "no temporary file left";
    }
}

TEST_F(IniFileWrite, ALinkToAFileNotYetMadeMakesTheTarget) {
    fs::create_directory(folder / "sync");
    fs::create_symlink(folder / "sync" / "zelmo.ini", file);
    // The link leads nowhere yet, so the read finds no file and the text written is the new
    // section alone.
    changed().write(file);
    EXPECT_EQ(contentsOf(folder / "sync" / "zelmo.ini"), "[einst]\ngrsse=9\n");
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(IniFileWrite, AReadOnlyFileIsLeftAsItIs) {
    // The stored 8 would become 9 in any write, so equal text proves that none took place.
    const std::string before = "[einst]\r\ngrsse=8\r\n";
    // A file's own mode does not stop a rename over it in a folder one may write to, and root is
    // not bound by it even when opening the file. The write must therefore heed the mode itself,
    // and this test is not skipped for root.
    for (fs::perms mode :
         {fs::perms::owner_read, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        fs::remove(file);
        writeFile(file, before);
        fs::permissions(file, mode);
        EXPECT_NO_THROW(changed().write(file)) << "skipped, as a failed write is";
        EXPECT_EQ(contentsOf(file), before);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, mode);
        EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"zelmrk"});
    }
}

TEST_F(IniFileWrite, AFileOfMoreThanAMegabyteIsNeitherReadNorWritten) {
    struct Case {
        std::size_t size;
        bool read;
    };
    // The limit belongs to the allowed sizes: 1048576 bytes are read, 1048577 are not. The last
    // size is twice the limit.
    const Case cases[] = {{IniFile::maximumSize, true}, {IniFile::maximumSize + 1, false}, {2 << 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The trailing semicolon turns the padding into one long comment line, so the file has a
        // key to find and still the exact size wanted. The head has 17 bytes, which leaves 1048559
        // of padding for the first case.
        const std::string head = "[einst]\ngrsse=8\n;";
        const std::string before = head + std::string(c.size - head.size(), 'x');
        writeFile(file, before);
        // A file that is too large does not make read throw. It is reported on standard error and
        // gives no values, so the message has to be caught there.
        testing::internal::CaptureStderr();
        IniFile ini = IniFile::read(file);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ini.get("einst", "grsse"), c.read ? std::optional<std::string>("8") : std::nullopt);
        if (c.read) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(file.string() + " is larger than 1048576 bytes"), std::string::npos) << said;
        }
        ini.set("einst", "zeit", "20");
        ini.write(file);
        // Comparing the texts first and then two bools keeps a failure from printing a megabyte of
        // text. Both sides are true for a refused file and false for the one that was written.
        EXPECT_EQ(contentsOf(file) == before, !c.read) << "only the file of a usable size is written";
    }
}

TEST_F(IniFileWrite, WritesThatAKillCutShortAreRemovedAndNothingElse) {
    // The id in a temporary file's name tells which process was writing it. One that has ended can
    // no longer finish its write.
    const std::string dead = std::to_string(pidOfAnEndedProcess());
    fs::create_directory(folder / "sync");
    fs::create_symlink("sync/real", file);
    writeFile(folder / "sync" / "real", "[einst]\n");
    // The names to be removed are built from the target's name, .tmp-, the id of the ended
    // process, a hyphen and a number.
    const std::vector<std::string> litter{"real.tmp-" + dead + "-0", "real.tmp-" + dead + "-17"};
    // Each of these misses that pattern somewhere: process 1 is still running, the number is
    // absent or empty, the id is no number, or the name belongs to another file. The last two end
    // in a word and are made as a link and a folder below.
    std::vector<std::string> kept{"real",
                                  "real.tmp-1-0",
                                  "real.tmp-" + dead,
                                  "real.tmp-" + dead + "-",
                                  "real.tmp-x-0",
                                  "real.bak",
                                  "other.tmp-" + dead + "-0",
                                  "real.tmp-" + dead + "-link",
                                  "real.tmp-" + dead + "-folder"};
    for (const std::string& name : litter) writeFile(folder / "sync" / name, "half");
    // The ending of the name decides what is made. The target real is passed over, since it
    // already has its text.
    for (const std::string& name : kept) {
        if (name.ends_with("-link"))
            fs::create_symlink("real", folder / "sync" / name);
        else if (name.ends_with("-folder"))
            fs::create_directory(folder / "sync" / name);
        else if (name != "real")
            writeFile(folder / "sync" / name, "keep");
    }
    // Giving a file to another user takes root. This name fits the pattern in full, so its owner
    // is the one thing that can save it, and it joins the list of names to be kept.
    if (getuid() == 0) {
        const std::string foreign = "real.tmp-" + dead + "-9";
        writeFile(folder / "sync" / foreign, "someone else's");
        ASSERT_EQ(chown((folder / "sync" / foreign).c_str(), anotherUser, anotherUser), 0);
        kept.push_back(foreign);
    }
    // Beside the link itself, where writes went before they went through links.
    writeFile(folder / ("zelmrk.tmp-" + dead + "-0"), "half");

    // The call gets the path of the link and has to deal with two folders: sync, where the target
    // lies, and the folder that holds the link.
    IniFile::removeInterruptedWrites(file);

    // Puts what is left in both folders into one list, without the test's own folder and link. A
    // temporary file still lying beside the link would show up as a name too many.
    std::vector<std::string> left = entries(folder / "sync");
    for (const std::string& name : entries(folder.path())) {
        if (name != "sync" && name != "zelmrk") left.push_back(name);
    }
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

TEST_F(IniFileWrite, FailuresAreToldInGerman) {
    fs::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* what;
        // Runs inside the try block below and not while the table is built, so one case that
        // throws does not keep the others from being tried.
        std::function<void()> act;
        std::string message;
    };
    const Case cases[] = {
        {"missing folder", [&] { IniFile().write(folder / "missing" / "zelmrk"); },
         "Datei kann nicht geschrieben werden: " + (folder / "missing" / "zelmrk").string() +
             ": Datei oder Ordner nicht gefunden"},
        {"a folder to read", [&] { IniFile::read(folder / "folder"); },
         "Datei kann nicht gelesen werden: " + (folder / "folder").string() + ": Keine gewöhnliche Datei"},
        // Opened without blocking: nobody writes into this FIFO, and the read must not wait for it.
        {"a FIFO to read", [&] { IniFile::read(folder / "fifo"); },
         "Datei kann nicht gelesen werden: " + (folder / "fifo").string() + ": Keine gewöhnliche Datei"},
        {"a folder to replace", [&] { IniFile().write(folder / "folder"); },
         "Datei kann nicht ersetzt werden: " + (folder / "folder").string() + ": Ist ein Ordner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Another user who may write beside the file and knows our process id cannot stop the write with
// links planted under the names a write might take, nor lead it into another file.
TEST_F(IniFileWrite, PlantedNamesNeitherStopTheWriteNorCatchItsText) {
    writeFile(folder / "victim", "private notes\n");
    // The write runs in this process, so the links carry its own id, with the numbers 0 to 99.
    // Opening one of them for writing in the ordinary way would follow it and overwrite victim.
    for (int n = 0; n < 100; ++n)
        fs::create_symlink(folder / "victim",
                           folder / ("zelmrk.tmp-" + std::to_string(getpid()) + "-" + std::to_string(n)));
    changed().write(file);
    EXPECT_EQ(contentsOf(file), "[einst]\ngrsse=9\n");
    EXPECT_EQ(contentsOf(folder / "victim"), "private notes\n");
}

// A link is followed only when it and its target are the player's.
TEST_F(IniFileWrite, ALinkOrATargetOfAnotherUserIsNotWrittenThrough) {
    if (getuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
    writeFile(folder / "victim", "private notes\n");
    struct Case {
        const char* what;
        fs::path foreign;  // made another user's
    };
    // In the first case the link has the foreign owner and the target is ours, in the second it is
    // the other way round. The failure must name the one that is foreign.
    const Case cases[] = {{"their link", file}, {"their target", folder / "victim"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        fs::create_symlink("victim", file);
        // lchown changes the link itself, where chown would follow it and give away the target
        // instead.
        ASSERT_EQ(lchown(c.foreign.c_str(), anotherUser, anotherUser), 0);
        try {
            changed().write(file);
            ADD_FAILURE() << "written through";
        } catch (const settings::FileFailure& e) {
            EXPECT_EQ(e.reason(), "Gehört einem anderen Benutzer");
            EXPECT_EQ(e.file(), c.foreign);
        }
        EXPECT_EQ(contentsOf(folder / "victim"), "private notes\n");
        // Hands the object back, so that a case has one foreign object at a time whatever the
        // order of the table.
        ASSERT_EQ(lchown(c.foreign.c_str(), 0, 0), 0);
    }
}

// A full disk, made for the test: a tiny file system of its own, in a mount namespace of a child
// process, so nothing outside the test sees it.
TEST_F(IniFileWrite, AFullDiskIsToldInGerman) {
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    const std::string expected =
        "Datei kann nicht geschrieben werden: " + (disk / "zelmrk").string() + ": Kein Platz auf dem Gerät";
    // The child answers through its exit status: 0 for the expected message, 1 for another message
    // or none, 2 if the small disk could not be set up. It leaves by _exit, so it neither returns
    // into the test runner nor runs exit handlers copied from the parent.
    pid_t child = fork();
    if (child == 0) {
        // The mounts are made private first, or the new one could spread back to the parent's
        // namespace. The tmpfs goes away with the child, which leaves the parent a plain empty
        // folder to remove.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=8k") != 0)
            _exit(2);
        IniFile ini;
        // A value of 65536 bytes cannot fit on a disk of 8 KiB.
        ini.set("K01", "X01", std::string(64 * 1024, '7'));
        try {
            ini.write(disk / "zelmrk");
        } catch (const std::runtime_error& e) {
            _exit(e.what() == expected ? 0 : 1);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to judge, so that case fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no mount namespace for a small file system here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "expected: " << expected;
}

}  // namespace

/*
 * Runs IniFile against real files: text is read, changed in memory by set and put back by write.
 * The fixture gives each test a scratch folder and a path in it that names nothing until the test
 * makes a file there. Counting the folder's entries shows whether a write left something beside
 * its target. The last test exchanges files with Python's configparser in both directions.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "settings/scratch_folder.h"

namespace fs = std::filesystem;
using settings::IniFile;

namespace {

class IniFileOnDisk : public ::testing::Test {
protected:
    // Must stay above file, whose initializer uses it: members are built in the order of their
    // declaration.
    ScratchFolder folder;
    fs::path file = folder / "zelmrk";
};

TEST_F(IniFileOnDisk, MissingFileReadsEmptyAndWritingCreatesIt) {
    IniFile ini = IniFile::read(file);
    EXPECT_EQ(ini.text(), "");
    ini.set("einst", "grsse", "9");
    ini.write(file);
    EXPECT_EQ(contentsOf(file), "[einst]\ngrsse=9\n");
}

TEST_F(IniFileOnDisk, WriteReplacesTheFileAndKeepsItsPermissions) {
    writeFile(file, "[K01]\nX01=1\n");
    // Mode 0640 differs both from the 0600 of a private temporary file and from the 0644 a new
    // file gets under the common umask 022, so the check below shows that the old mode was carried
    // over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    IniFile ini = IniFile::read(file);
    ini.set("einst", "zeit", "20");
    ini.write(file);
    EXPECT_EQ(contentsOf(file), "[K01]\nX01=1\n[einst]\nzeit=20\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1)
        << "no temporary file is left behind";
}

TEST_F(IniFileOnDisk, FailedWriteLeavesNoTemporaryFileAndTheOldFileIntact) {
    // A folder in the file's place: the new file cannot take the name.
    fs::create_directory(file);
    IniFile ini("[einst]\ngrsse=9\n");
    EXPECT_THROW(ini.write(file), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(file));
    // The one entry is the folder zelmrk itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
    EXPECT_THROW(IniFile::read(file), std::runtime_error) << "a folder is no readable file";
    // The proc file system lets nobody create files, not even root, so this fails for every user
    // who runs the tests.
    EXPECT_THROW(ini.write("/proc/self/zelmrk"), std::runtime_error) << "a folder nobody may write";
}

// The file is meant to be readable by other tools, and files they write readable by the game.
TEST_F(IniFileOnDisk, PythonConfigparserReadsOurFileAndWeReadItsFile) {
    if (std::system("python3 -c 'import configparser' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
    IniFile ours;
    ours.set("einst", "grsse", "9");
    ours.set("K01", "X01", "12345678");
    ours.write(file);
    fs::path out = folder / "out";
    std::string script =
        "python3 -c \"import configparser,sys; c=configparser.ConfigParser(); c.read(sys.argv[1]);"
        " open(sys.argv[2],'w').write(c['einst']['grsse']+','+c['K01']['X01']);"
        " c['K01']['X02']='7'; c.write(open(sys.argv[1],'w'))\" " +
        file.string() + " " + out.string();
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(contentsOf(out), "9,12345678");
    // By now the script has written the file anew with X02 added, so this reads configparser's
    // formatting and not our own.
    IniFile theirs = IniFile::read(file);
    EXPECT_EQ(theirs.get("einst", "grsse"), "9");
    EXPECT_EQ(theirs.get("K01", "X01"), "12345678");
    EXPECT_EQ(theirs.get("K01", "X02"), "7");
}

}  // namespace

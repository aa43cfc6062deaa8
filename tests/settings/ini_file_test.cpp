#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>

#include "settings/scratch_folder.h"

namespace fs = std::filesystem;
using settings::IniFile;

namespace {

TEST(IniFileRead, FindsValuesWhateverTheCaseOfNamesAndTheSpacesAround) {
    IniFile ini("[Einst]\n  GRSSE =  9 \nzeit=20\n[K01]\nx01 = 12345\n");
    EXPECT_EQ(ini.get("einst", "grsse"), "9");
    EXPECT_EQ(ini.get("EINST", "Zeit"), "20");
    EXPECT_EQ(ini.get("K01", "X01"), "12345");
    EXPECT_EQ(ini.get("einst", "X01"), std::nullopt) << "keys belong to their own section";
    EXPECT_EQ(ini.get("K02", "X01"), std::nullopt);
}

TEST(IniFileRead, BadInputGivesTheUsableValuesAndNothingElse) {
    const std::string longValue(1 << 20, '7');
    const std::string binary("\x00\xff\xfe[\x01=\x02\n", 8);
    struct Case {
        const char* what;
        std::string text;
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"garbage lines around", "@@@\n[einst]\nnonsense\n=5\ngrsse=8\n]]]\n", "einst", "grsse", "8"},
        {"line without '='", "[einst]\ngrsse 8\n", "einst", "grsse", std::nullopt},
        {"binary bytes before", binary + "[einst]\ngrsse=9\n", "einst", "grsse", "9"},
        {"binary bytes in the value", "[einst]\ngrsse=\x01\xff\n", "einst", "grsse", "\x01\xff"},
        {"duplicate key: the first counts", "[einst]\ngrsse=8\ngrsse=9\n", "einst", "grsse", "8"},
        {"duplicate section: the first counts", "[einst]\ngrsse=8\n[einst]\ngrsse=9\n", "einst", "grsse", "8"},
        {"key only in the duplicate section", "[einst]\nzeit=10\n[EINST]\ngrsse=9\n", "einst", "grsse", "9"},
        {"very long line", "[K01]\nX01=" + longValue + "\nX02=5\n", "K01", "X02", "5"},
        {"very long value", "[K01]\nX01=" + longValue + "\n", "K01", "X01", longValue},
        {"CRLF line ends", "[einst]\r\ngrsse=9\r\nzeit=10\r\n", "einst", "zeit", "10"},
        {"lone CR line ends", "[einst]\rgrsse=9\rzeit=10\r", "einst", "grsse", "9"},
        {"spaces and tabs around", " \t[ einst ] \t\n \tgrsse\t = \t9\t \n", "einst", "grsse", "9"},
        {"no final newline", "[einst]\ngrsse=9", "einst", "grsse", "9"},
        {"header without ']' hides its keys", "[einst]\nzeit=10\n[K01\ngrsse=9\n", "einst", "grsse", std::nullopt},
        {"header without ']' ends the section before", "[einst]\n[K01\nzeit=10\n", "einst", "zeit", std::nullopt},
        {"key before any section", "grsse=9\n[einst]\n", "einst", "grsse", std::nullopt},
        {"comment lines", "[einst]\n;grsse=8\n#grsse=10\ngrsse=9\n", "einst", "grsse", "9"},
        {"'=' in the value", "[einst]\ngrsse==9=\n", "einst", "grsse", "=9="},
        {"empty value", "[einst]\ngrsse=\n", "einst", "grsse", ""},
        {"empty file", "", "einst", "grsse", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile ini(c.text);
        EXPECT_EQ(ini.get(c.section, c.key), c.expected);
        EXPECT_EQ(ini.text(), c.text) << "the text reads back byte for byte";
    }
}

TEST(IniFileSet, ChangesOnlyTheLineOfTheKey) {
    const std::string before =
        "; made by hand\r\n[einst]\r\n grsse = 8 "
        "\r\nzeit=10\r\n\r\n[K01]\r\nX01=123\r\n\x01junk\xff\r\n[einst]\r\ngrsse=9";
    IniFile ini(before);
    ini.set("einst", "grsse", "10");
    std::string expected = before;
    expected.replace(expected.find(" grsse = 8 "), 11, "grsse=10");
    EXPECT_EQ(ini.text(), expected);
}

TEST(IniFileSet, AddsANewKeyAfterTheLastKeyOfItsSection) {
    IniFile ini("[einst]\ngrsse=8\n; note\nzeit=10\n\n[K01]\nX01=1\n");
    ini.set("einst", "ton", "1");
    EXPECT_EQ(ini.text(), "[einst]\ngrsse=8\n; note\nzeit=10\nton=1\n\n[K01]\nX01=1\n");
}

TEST(IniFileSet, AddsANewSectionAtTheEndWithTheFilesLineEnds) {
    struct Case {
        const char* what;
        std::string before, after;
    };
    const Case cases[] = {
        {"empty file", "", "[K03]\nX01=5\n"},
        {"no final newline", "[einst]\r\ngrsse=8", "[einst]\r\ngrsse=8\r\n[K03]\r\nX01=5\r\n"},
        {"lone CR", "[einst]\rgrsse=8\r", "[einst]\rgrsse=8\r[K03]\rX01=5\r"},
        {"broken header is no section", "[K03\n", "[K03\n[K03]\nX01=5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile ini(c.before);
        ini.set("K03", "X01", "5");
        EXPECT_EQ(ini.text(), c.after);
        EXPECT_EQ(IniFile(ini.text()).get("K03", "X01"), "5");
    }
}

// A new line must never join the lines around it when the file is read again: a bare CR before a
// line that starts with LF would read as one CRLF.
TEST(IniFileSet, NewKeysKeepEveryOtherLineByteForByte) {
    struct Case {
        const char* what;
        std::string before, after;
    };
    const Case cases[] = {
        {"bare CR first, then LF", "[einst]\r1=\n\n", "[einst]\r1=\ntrack=5\r\n\n"},
        {"blank bare CR line first", "\r[einst]\n\n[K01]\r", "\r[einst]\ntrack=5\r\n\n[K01]\r"},
        {"bare CR, then a new section", "[K01]\r1=\n\n", "[K01]\r1=\n\n[einst]\rtrack=5\r"},
        {"bare CR everywhere", "[einst]\r\r[K01]\r", "[einst]\rtrack=5\r\r[K01]\r"},
        {"LF only", "[einst]\n\n[K01]\n", "[einst]\ntrack=5\n\n[K01]\n"},
        {"CRLF first, bare CR next", "[einst]\r\n\r", "[einst]\r\ntrack=5\r\n\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile ini(c.before);
        ini.set("einst", "track", "5");
        EXPECT_EQ(ini.text(), c.after);
        IniFile again(ini.text());
        EXPECT_EQ(again.get("einst", "track"), "5");
        again.set("einst", "track", "6");
        std::string expected = c.after;
        expected.replace(expected.find("track=5"), 7, "track=6");
        EXPECT_EQ(again.text(), expected) << "read again, the lines are the same lines";
    }
}

// What a file knows after changes is what it would know when read from its text anew.
TEST(IniFileSet, AfterEveryChangeTheFileAnswersAsItsTextReadAnew) {
    IniFile ini("x=0\n[K01]\nX01=1\n; note\n\n[einst\nzeit=3\n[EINST]\ngrsse=8\n[K02]\nX01=2\n[k01]\nX02=4\n");
    const char* sections[] = {"K01", "einst", "K02", "K03", "K04"};
    const char* keys[] = {"X01", "X02", "X03", "grsse", "zeit", "track", "x"};
    int n = 0;
    for (const char* section : sections) {
        for (const char* key : keys) {
            ini.set(section, key, std::to_string(++n));
            IniFile again(ini.text());
            for (const char* s : sections) {
                for (const char* k : keys) {
                    ASSERT_EQ(ini.get(s, k), again.get(s, k))
                        << "after setting " << section << "/" << key << ": " << s << "/" << k;
                }
            }
        }
    }
    EXPECT_EQ(ini.get("k01", "x02"), std::to_string(2));
    EXPECT_EQ(ini.get("K04", "x"), std::to_string(n));
}

TEST(IniFileRead, LookUpsInALargeFileDoNotRescanIt) {
    // A file of many sections, each look-up for a key near the end: scanning the lines at every
    // look-up would take minutes.
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "[S" + std::to_string(i) + "]\nX01=" + std::to_string(i) + "\n";
    const auto start = std::chrono::steady_clock::now();
    IniFile ini(text);
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(ini.get("s19999", "x01"), "19999");
    ini.set("S5", "X02", "7");
    EXPECT_EQ(ini.get("S5", "X02"), "7");
    EXPECT_EQ(ini.get("S6", "X01"), "6");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(IniFileSet, AddsToAnEmptySectionAtTheEndOfTheFileWithoutNewline) {
    IniFile ini("[a]\nx=1\n[einst]");
    ini.set("einst", "grsse", "9");
    EXPECT_EQ(ini.text(), "[a]\nx=1\n[einst]\ngrsse=9\n");
}

class IniFileOnDisk : public ::testing::Test {
protected:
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
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
    EXPECT_THROW(IniFile::read(file), std::runtime_error) << "a folder is no readable file";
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
    IniFile theirs = IniFile::read(file);
    EXPECT_EQ(theirs.get("einst", "grsse"), "9");
    EXPECT_EQ(theirs.get("K01", "X01"), "12345678");
    EXPECT_EQ(theirs.get("K01", "X02"), "7");
}

}  // namespace

namespace {

TEST(IniFileValues, IntegersAreASignAndDigitsWithinRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"10", 10},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"", {}},
        {"+", {}},
        {"-", {}},
        {"+-5", {}},
        {"--5", {}},
        {"5x", {}},
        {"x5", {}},
        {" 5", {}},
        {"1.0", {}},
        {"0x10", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},
        {"99999999999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settings::integerFrom(c.text), c.value);
    }
}

}  // namespace

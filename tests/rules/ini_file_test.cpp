#include "rules/ini_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <vector>

using rules::IniFile;

namespace {

TEST(IniFileRead, FindsValuesWhateverTheCaseOfNamesAndTheSpacesAround) {
    IniFile ini("[Einst]\n  GRSSE =  9 \nzeit=20\n[K01]\nx01 = 12345\n");
    EXPECT_EQ(ini.get("einst", "grsse"), "9");
    EXPECT_EQ(ini.get("EINST", "Zeit"), "20");
    EXPECT_EQ(ini.get("K01", "X01"), "12345");
    EXPECT_EQ(ini.get("einst", "X01"), std::nullopt) << "keys belong to their own section";
    EXPECT_EQ(ini.get("K02", "X01"), std::nullopt);
    // Only the letters A to Z have a case; the signs next to them in the code table are signs.
    IniFile signs("[AZ]\n@=1\n`=2\nx[=3\nx{=4\n");
    EXPECT_EQ(signs.get("az", "@"), "1");
    EXPECT_EQ(signs.get("Az", "`"), "2");
    EXPECT_EQ(signs.get("aZ", "x["), "3");
    EXPECT_EQ(signs.get("az", "X{"), "4");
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
        {"one line and no line break at all", "[einst]", "einst", "grsse", std::nullopt},
        {"header without ']' hides its keys", "[einst]\nzeit=10\n[K01\ngrsse=9\n", "einst", "grsse", std::nullopt},
        {"header without ']' ends the section before", "[einst]\n[K01\nzeit=10\n", "einst", "zeit", std::nullopt},
        {"key before any section", "grsse=9\n[einst]\n", "einst", "grsse", std::nullopt},
        {"comment lines", "[einst]\n;grsse=8\n#grsse=10\ngrsse=9\n", "einst", "grsse", "9"},
        {"a comment is no key", "[einst]\n;grsse=8\n", "einst", ";grsse", std::nullopt},
        {"nor with '#'", "[einst]\n #grsse=8\n", "einst", "#grsse", std::nullopt},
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
    // Of two sections of one name the first takes new keys.
    IniFile twice("[einst]\ngrsse=8\n\n[EINST]\nzeit=10\n");
    twice.set("einst", "ton", "1");
    twice.set("einst", "rad", "0");
    EXPECT_EQ(twice.text(), "[einst]\ngrsse=8\nton=1\nrad=0\n\n[EINST]\nzeit=10\n");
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
        {"the one line end at the very end", "x=1\r\n", "x=1\r\n[K03]\r\nX01=5\r\n"},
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
    // Among the keys some that read as other lines: a comment, a broken header, a name in spaces,
    // and a name with its own '='.
    const char* keys[] = {"X01", "X02", "X03", "grsse", "zeit", "track", "x", ";x", "[x", " y ", "a=b"};
    // Asked for, also the names those keys read as.
    std::vector<std::string> names(std::begin(keys), std::end(keys));
    names.insert(names.end(), {"y", "a", ""});
    int n = 0;
    for (const char* section : sections) {
        for (const char* key : keys) {
            ini.set(section, key, std::to_string(++n));
            IniFile again(ini.text());
            for (const char* s : sections) {
                for (const std::string& k : names) {
                    ASSERT_EQ(ini.get(s, k), again.get(s, k))
                        << "after setting " << section << "/" << key << ": " << s << "/" << k;
                }
            }
        }
    }
    EXPECT_EQ(ini.get("k01", "x02"), std::to_string(2));
    EXPECT_EQ(ini.get("K04", "x"), std::to_string(n - 4)) << "the fifth key from the end";
    EXPECT_EQ(ini.get("K04", "a"), "b=" + std::to_string(n)) << "a name ends at its first '='";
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

// The last line of a file need not end in a line break: its key reads, and changes elsewhere or
// after it leave every other line as it was.
TEST(IniFileSet, AFileWithoutAFinalLineBreakKeepsItsLines) {
    const std::string before = "[einst]\r\ngrsse=8\r\n[K01]\r\nX01=1\r\nX02=2";
    struct Case {
        const char *section, *key;
        std::string after;
    };
    const Case cases[] = {
        {"K01", "X02", "[einst]\r\ngrsse=8\r\n[K01]\r\nX01=1\r\nX02=5"},
        {"einst", "grsse", "[einst]\r\ngrsse=5\r\n[K01]\r\nX01=1\r\nX02=2"},
        {"K01", "X03", "[einst]\r\ngrsse=8\r\n[K01]\r\nX01=1\r\nX02=2\r\nX03=5\r\n"},
        {"einst", "zeit", "[einst]\r\ngrsse=8\r\nzeit=5\r\n[K01]\r\nX01=1\r\nX02=2"},
        {"K02", "X01", "[einst]\r\ngrsse=8\r\n[K01]\r\nX01=1\r\nX02=2\r\n[K02]\r\nX01=5\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        IniFile ini(before);
        EXPECT_EQ(ini.get("K01", "X02"), "2") << "the last key, without a line break";
        ini.set(c.section, c.key, "5");
        EXPECT_EQ(ini.text(), c.after);
        const IniFile again(ini.text());
        EXPECT_EQ(again.get(c.section, c.key), "5");
        EXPECT_EQ(again.get("K01", "X01"), "1");
    }
}

TEST(IniFileSet, AddsToAnEmptySectionAtTheEndOfTheFileWithoutNewline) {
    IniFile ini("[a]\nx=1\n[einst]");
    ini.set("einst", "grsse", "9");
    EXPECT_EQ(ini.text(), "[a]\nx=1\n[einst]\ngrsse=9\n");
    // An empty section keeps its place for keys when another section comes after it.
    IniFile empty("[einst]\n");
    empty.set("K01", "X01", "1");
    empty.set("einst", "grsse", "9");
    EXPECT_EQ(empty.text(), "[einst]\ngrsse=9\n[K01]\nX01=1\n");
}

// A section name in spaces is the name within: written so, and found again by the next key.
TEST(IniFileSet, ASectionNameInSpacesIsFoundByTheNameWithin) {
    IniFile ini;
    ini.set(" x ", "k", "1");
    ini.set(" x ", "l", "2");
    EXPECT_EQ(ini.text(), "[x]\nk=1\nl=2\n");
    EXPECT_EQ(ini.get("x", "k"), "1");
    EXPECT_EQ(ini.get("x", "l"), "2");
}

// A section name with a ']' in it makes a header that reads as the name before the bracket, and
// the key set with it lies in that section.
TEST(IniFileSet, ASectionNameWithABracketIsTheNameBeforeIt) {
    IniFile ini("[K01]\nX01=1\n");
    ini.set("K]x", "k", "1");
    EXPECT_EQ(ini.text(), "[K01]\nX01=1\n[K]x]\nk=1\n");
    EXPECT_EQ(ini.get("K", "k"), "1");
    EXPECT_EQ(ini.get("K]x", "k"), std::nullopt);
    ini.set("K", "l", "2");
    EXPECT_EQ(ini.text(), "[K01]\nX01=1\n[K]x]\nk=1\nl=2\n");
}

// Spaces around names do not count when a key is set either: a padded name replaces the key it
// names, where a second line of that key would be one that no look-up reads.
TEST(IniFileSet, NamesInSpacesSetTheKeyTheyName) {
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        std::string after;
    };
    const Case cases[] = {
        {"key in spaces", "[einst]\ngrsse=8\nzeit=10\n", "einst", " grsse ", "[einst]\ngrsse=9\nzeit=10\n"},
        {"last key in tabs", "[einst]\ngrsse=8\nzeit=10\n", "einst", "\tzeit\t", "[einst]\ngrsse=8\nzeit=9\n"},
        {"section in spaces", "[einst]\ngrsse=8\n", "  einst ", "grsse", "[einst]\ngrsse=9\n"},
        {"both, in another case", "[einst]\ngrsse=8\n", " \tEINST", "GRSSE \t", "[einst]\nGRSSE=9\n"},
        {"new key in a padded section", "[einst]\nzeit=10\n\n[K01]\n", " einst ", " grsse ",
         "[einst]\nzeit=10\ngrsse=9\n\n[K01]\n"},
        {"new section, padded", "[K01]\nX01=1\n", " einst ", " grsse ", "[K01]\nX01=1\n[einst]\ngrsse=9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile ini(c.before);
        ini.set(c.section, c.key, "9");
        EXPECT_EQ(ini.text(), c.after);
        EXPECT_EQ(ini.get(c.section, c.key), "9") << "asked for in spaces";
        EXPECT_EQ(IniFile(ini.text()).get(c.section, c.key), "9") << "read anew";
        ini.set(c.section, c.key, "9");
        EXPECT_EQ(ini.text(), c.after) << "set again, the same line";
    }
}

// A key of spaces alone writes a line that reads as no key, and the file still answers as its
// text read anew, also for a section of that empty name set next.
TEST(IniFileSet, AKeyOfSpacesAloneIsNoKey) {
    IniFile ini("[einst]\ngrsse=8\n");
    ini.set("einst", "  ", "1");
    ini.set("", "k", "2");
    EXPECT_EQ(ini.text(), "[einst]\ngrsse=8\n=1\n[]\nk=2\n");
    EXPECT_EQ(ini.get("einst", ""), std::nullopt);
    EXPECT_EQ(ini.get("", "k"), "2");
    EXPECT_EQ(ini.get("einst", "k"), std::nullopt);
}

TEST(IniFileCopy, ACopyIsAFileOfItsOwn) {
    IniFile original("[einst]\ngrsse=8\n");
    IniFile copied(original);
    IniFile assigned;
    assigned = original;
    copied.set("einst", "grsse", "9");
    assigned.set("einst", "zeit", "10");
    EXPECT_EQ(original.text(), "[einst]\ngrsse=8\n");
    EXPECT_EQ(copied.text(), "[einst]\ngrsse=9\n");
    EXPECT_EQ(assigned.text(), "[einst]\ngrsse=8\nzeit=10\n");
    const IniFile& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.get("einst", "zeit"), "10");
}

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
        EXPECT_EQ(rules::integerFrom(c.text), c.value);
    }
}

}  // namespace

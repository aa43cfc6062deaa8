/*
 * Writes lists of ten places into an ini text and reads them back, intact or after a stored value
 * was changed. A row becomes a record with its length in front, the record is enciphered with the
 * key of its place, and a checksum of the cipher goes before it; reading takes the same steps
 * backwards. Keys are drawn one after another in place order, so writing and reading agree only if
 * both start at the same point of the key sequence. The helpers therefore begin a new sequence for
 * each call, and one test counts the keys taken instead. Values forged with a matching checksum
 * reach the checks that come after it.
 */
#include "rules/bestlist_rows.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/bestlist_cipher.h"
#include "rules/utf8_text.h"

namespace {

using rules::IniFile;
using rules::RowTexts;

const std::string middleDot = "\xC2\xB7";

// Keys of one to six digits, a different one for each place.
constexpr std::array<int, rules::places> keyNumbers = {58210, 7, 999999, 123456, 40, 31415, 271828, 1, 86420, 500};

// The same numbers as decimal text without leading zeros, the form in which ver and ent take them.
// With these a test can open or forge one record without drawing keys; the key of a place is at
// index place - 1.
std::vector<std::string> placeKeys() {
    std::vector<std::string> keys;
    for (int key : keyNumbers) keys.push_back(std::to_string(key));
    return keys;
}

// The keys in place order, counting how many were taken.
struct Keys {
    // Serves both as the count of keys handed out and as the position of the next one.
    int taken = 0;
    rules::KeyStream stream() {
        // The function refers to this object, which must therefore outlive it. The first call
        // gives the key of place 1, and after ten calls the sequence starts again.
        return [this] { return keyNumbers[static_cast<std::size_t>(taken++ % rules::places)]; };
    }
};

// A new Keys for each call makes reading start at the key of place 1, where writing started. The
// temporary lives until the end of the full expression, long enough for the whole read.
rules::ReadList readList(const IniFile& file, int keit) { return rules::readList(file, keit, Keys().stream()); }
void writeList(IniFile& file, int keit, const RowTexts& rows) { rules::writeList(file, keit, rows, Keys().stream()); }

// The value a place would hold for a plain record text, with a checksum that matches.
std::string storedValue(int place, const std::string& record) {
    std::string cipher = rules::ver(record, placeKeys()[static_cast<std::size_t>(place - 1)]);
    // The checksum covers the cipher digits and not the record behind them. A record with a
    // senseless length or score thus passes it and tests what the reader does next.
    return rules::hash(cipher) + cipher;
}

// Gives the row as it looks after reading. The length is counted in characters: " 1 01230 Anna"
// has 13 and gets 32 dots, while a row of 45 stays as it is.
std::string withDots(std::string row) {
    std::size_t length = rules::fromUtf8(row).size();
    for (; length < rules::rowLength; ++length) row += middleDot;
    return row;
}

RowTexts emptyList() {
    RowTexts rows;
    for (int i = 1; i <= rules::places; ++i) rows[i - 1] = rules::emptyPlaceText(i);
    return rows;
}

// Mixes the kinds of row a list can hold: a short name, letters of two bytes, a row of 9 + 36
// characters that fills the width, placeholders at places 4 to 9, and a place number of two
// digits.
RowTexts sampleList() {
    RowTexts rows = emptyList();
    rows[0] = " 1 01230 Anna";
    rows[1] = " 2 00500 Zo\xC3\xAB \xC3\x84\xC3\x96\xC3\x9C\xC3\x9F";
    rows[2] = " 3 00120 " + std::string(36, 'X');
    rows[9] = "10 00001 B";
    return rows;
}

class BestListRows : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for every test, so each test starts with an empty
    // file.
    IniFile file;
};

TEST_F(BestListRows, PlaceTextsAreFortyFiveCharactersWide) {
    EXPECT_EQ(rules::emptyPlaceText(1), " 1 00000 ------------QNT-Software------------");
    EXPECT_EQ(rules::emptyPlaceText(10), "10 00000 ------------QNT-Software------------");
    EXPECT_EQ(rules::emptyPlaceText(7).size(), 45u);
    EXPECT_EQ(rules::damagedPlaceText(3), " 3 00000 Die gespeicherten Daten sind fehlerhaft");
}

TEST_F(BestListRows, NothingStoredReadsAsAnEmptyList) {
    rules::ReadList read = readList(file, 3);
    // A missing section is no damage: mani stays false and each place shows its placeholder with
    // score 0.
    EXPECT_FALSE(read.mani);
    EXPECT_EQ(read.rows, emptyList());
    EXPECT_EQ(read.aop, (std::array<int, 10>{}));
}

TEST_F(BestListRows, WrittenRowsReadBackFilledWithDotsAndWithTheirScores) {
    const RowTexts written = sampleList();
    writeList(file, 3, written);
    rules::ReadList read = readList(file, 3);
    EXPECT_FALSE(read.mani);
    for (int i = 0; i < rules::places; ++i) {
        SCOPED_TRACE(i + 1);
        // The placeholder rows are already 45 characters wide, so withDots adds nothing to them
        // and the same comparison holds for all ten places.
        EXPECT_EQ(read.rows[i], withDots(written[i]));
    }
    EXPECT_EQ(read.aop, (std::array<int, 10>{1230, 500, 120, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(BestListRows, StoredRecordsAreFortySevenCharactersAndDotsTakeThePlaceOfTheFill) {
    writeList(file, 3, sampleList());
    // The second write gets rows that reading has already filled with dots. They are 45 characters
    // long, so no '#' is needed any more; after the first write alone, Anna's record would begin
    // with "13" and end in 32 hashes.
    writeList(file, 3, readList(file, 3).rows);
    const std::vector<std::string> keys = placeKeys();
    for (int i = 1; i <= rules::places; ++i) {
        SCOPED_TRACE(i);
        // Section and key have two digits each: grade 3 is K03, and places run from X01 to X10.
        std::string value = file.get("K03", "X" + std::string(i < 10 ? "0" : "") + std::to_string(i)).value();
        // 47 characters at three digits each make 141, and the five digits of the checksum bring
        // it to 146.
        EXPECT_EQ(value.size(), 146u);
        // The first five digits are the checksum, so the cipher starts at index 5.
        std::string record = rules::ent(value.substr(5), keys[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(rules::fromUtf8(record).size(), 47u);
        EXPECT_EQ(record.substr(0, 2), "45");
        EXPECT_EQ(record.find('#'), std::string::npos);
    }
    EXPECT_EQ(readList(file, 3).rows, readList(file, 3).rows);
}

TEST_F(BestListRows, EmptyPlacesAreStoredAsTheirOwnTextAndReadBackWithoutDots) {
    writeList(file, 5, emptyList());
    const std::string record = rules::ent(file.get("K05", "X04")->substr(5), placeKeys()[3]);
    // The placeholder fills the 45 characters by itself, which is why its record has length 45 and
    // neither hashes nor dots.
    EXPECT_EQ(record, "45" + rules::emptyPlaceText(4));
    EXPECT_EQ(readList(file, 5).rows, emptyList());
}

TEST_F(BestListRows, ShortRowsAreFilledWithHashesInTheRecord) {
    // The two digits in front give the length of the row before filling. Reading needs them to
    // tell the row from its fill: 13 characters and 32 hashes make up the 45.
    EXPECT_EQ(rules::recordText(" 1 01230 Anna"), "13 1 01230 Anna" + std::string(32, '#'));
    EXPECT_EQ(rules::recordText(""), "00" + std::string(45, '#'));
}

// The list holds every character below 960 and the Windows characters; of a name with others
// it keeps a '?' for each, and reads back what it kept.
TEST_F(BestListRows, NamesAreStoredAsFarAsTheListHoldsThemAndReadBackAsStored) {
    struct Case {
        std::string row, stored;
    };
    // Each character that cannot be held becomes one '?', however many bytes it has: the emoji of
    // four bytes gives one, the two C1 controls give two. In the last case the 45 characters are
    // used up by 9 + 36, so the three sigmas are cut off.
    const Case cases[] = {
        {" 1 00900 €uro „Łukasz“ Dvořák Ελένη Zoë", " 1 00900 €uro „Łukasz“ Dvořák Ελένη Zoë"},
        // φ is U+03C6, beyond the Greek letters up to ο (U+03BF) that fit.
        {" 1 00900 日本 \xF0\x9F\x98\x80 Σοφία \xC2\x80\xC2\x9F", " 1 00900 ?? ? Σο?ία ??"},
        {" 1 00900 " + std::string(36, 'N') + "ΣΣΣ", " 1 00900 " + std::string(36, 'N')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rules::storableRow(c.row), c.stored);
        // Applying it again must change nothing; otherwise a name would alter with every load and
        // save.
        EXPECT_EQ(rules::storableRow(c.stored), c.stored);
        RowTexts rows = emptyList();
        rows[0] = c.row;
        writeList(file, 1, rows);
        EXPECT_EQ(readList(file, 1).rows[0], withDots(c.stored));
    }
}

// 45 characters of two UTF-8 bytes each: the limits count characters, not bytes.
TEST_F(BestListRows, AFullRowOfTwoByteCharactersReadsBackUnchanged) {
    std::string row = " 1 00900 ";
    // U+03BF has code 959, the highest the list holds, and its enciphered group still has three
    // digits. The value is therefore as long as that of an ASCII row.
    for (int i = 0; i < 36; ++i) row += "\u03BF";
    RowTexts rows = emptyList();
    rows[0] = row;
    writeList(file, 1, rows);
    EXPECT_EQ(file.get("K01", "X01")->size(), 146u);
    EXPECT_EQ(readList(file, 1).rows[0], row);
    EXPECT_EQ(rules::recordText(row).substr(0, 2), "45");
}

TEST_F(BestListRows, RowsLongerThanTheLimitAreCutToFortyFiveCharacters) {
    RowTexts rows = emptyList();
    // 9 + 50 characters are 59, so the last 14 letters are dropped.
    rows[0] = " 1 00900 " + std::string(50, 'N');
    writeList(file, 1, rows);
    EXPECT_EQ(readList(file, 1).rows[0], " 1 00900 " + std::string(36, 'N'));
}

TEST_F(BestListRows, ListsOfDifferentGradesAreIndependent) {
    writeList(file, 7, sampleList());
    const std::string before = file.text();
    // Grade 7 is the only section at this point, so the rest of the text from its heading is the
    // whole section.
    const std::string k07 = before.substr(before.find("[K07]"));
    writeList(file, 3, emptyList());
    // The heading is searched again because the new section may stand before or after this one;
    // comparing k07.size() characters leaves out whatever follows.
    EXPECT_EQ(file.text().substr(file.text().find("[K07]"), k07.size()), k07);
    EXPECT_EQ(readList(file, 7).rows[0], withDots(" 1 01230 Anna"));
    writeList(file, 3, sampleList());
    EXPECT_EQ(readList(file, 7).aop, readList(file, 3).aop);
}

// What a stored value outside our control does to the list: either the whole grade reads as
// damaged, or only that place reads as empty, or the place reads what the value says.
TEST_F(BestListRows, StoredValuesFromOutsideGiveTheirOutcomeAndNothingElse) {
    enum class Outcome { damaged, placeEmpty, placeReads };
    struct Case {
        const char* what;
        std::function<void(IniFile&, const std::string& value)> change;  // applied to place 3
        Outcome outcome;
        std::string row = {};  // for placeReads: the row text shown, before the dots
        int score = 0;
    };
    const std::string megabyte(1 << 20, '1');
    // 349525 letters give a cipher of 1048575 digits, a multiple of three. Deciphered, the first
    // two letters stand in the length field and are no number, so the row is cut to 43 letters.
    const std::string megabyteCipher = rules::ver(std::string((1 << 20) / 3, 'A'), placeKeys()[2]);
    // The cases fall in two groups. Where the checksum no longer fits, the whole grade is damaged;
    // where it fits, or no value is stored, the outcome stays with place 3. An unusable length or
    // cipher empties the place, while a length that is merely too large ends with the text: "40 3
    // 00500 Bob" reads as " 3 00500 Bob" with 500 points.
    const Case cases[] = {
        {"a checksum digit changed",
         [](IniFile& f, const std::string& v) {
             // A 9 becomes 0 and any other digit goes up by one, so the value differs for certain
             // but still consists of digits.
             f.set("K03", "X03", std::string(1, v[0] == '9' ? '0' : char(v[0] + 1)) + v.substr(1));
         },
         Outcome::damaged},
        {"the last checksum digit changed",
         [](IniFile& f, const std::string& v) {
             f.set("K03", "X03", v.substr(0, 4) + (v[4] == '9' ? '0' : char(v[4] + 1)) + v.substr(5));
         },
         Outcome::damaged},
        {"a cipher digit changed",
         [](IniFile& f, const std::string& v) {
             // Index 10 lies behind the five checksum digits, so this alters the cipher while the
             // stored checksum stays.
             f.set("K03", "X03", v.substr(0, 10) + (v[10] == '1' ? '2' : '1') + v.substr(11));
         },
         Outcome::damaged},
        {"value truncated", [](IniFile& f, const std::string& v) { f.set("K03", "X03", v.substr(0, 100)); },
         Outcome::damaged},
        {"value shorter than five", [](IniFile& f, const std::string&) { f.set("K03", "X03", "123"); },
         Outcome::damaged},
        {"only a checksum", [](IniFile& f, const std::string& v) { f.set("K03", "X03", v.substr(0, 5)); },
         Outcome::damaged},
        {"a megabyte of digits", [&](IniFile& f, const std::string&) { f.set("K03", "X03", megabyte); },
         Outcome::damaged},
        {"characters that are not ASCII",
         [](IniFile& f, const std::string& v) { f.set("K03", "X03", "\xC3\xA4" + v.substr(2)); }, Outcome::damaged},
        {"key removed",
         [](IniFile& f, const std::string&) { f = IniFile(f.text().replace(f.text().find("X03="), 4, "Y03=")); },
         Outcome::placeEmpty},
        {"empty value", [](IniFile& f, const std::string&) { f.set("K03", "X03", ""); }, Outcome::placeEmpty},
        {"non-digit group, checksum fits",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", rules::hash("12a456") + "12a456"); },
         Outcome::placeEmpty},
        {"length no multiple of three, checksum fits",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", rules::hash("1234") + "1234"); },
         Outcome::placeEmpty},
        {"non-ASCII cipher, checksum fits",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", rules::hash("\xC3\xA4\x31") + "\xC3\xA4\x31"); },
         Outcome::placeEmpty},
        {"row shorter than four characters",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "03 3 ")); }, Outcome::placeEmpty},
        {"row of four characters",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "04 3 7")); }, Outcome::placeReads,
         " 3 7", 7},
        {"length field zero",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "00 3 00500 Bob")); },
         Outcome::placeEmpty},
        {"length field negative",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "-5 3 00500 Bob")); },
         Outcome::placeEmpty},
        {"length field no number: 43 characters",
         [](IniFile& f, const std::string&) {
             // Without a usable length 43 characters are taken. The row has 12, so 31 of the 40
             // hashes count as part of it and are shown.
             f.set("K03", "X03", storedValue(3, "ab 3 00500 Bob" + std::string(40, '#')));
         },
         Outcome::placeReads, " 3 00500 Bob" + std::string(31, '#'), 500},
        {"length field larger than the text",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "40 3 00500 Bob")); },
         Outcome::placeReads, " 3 00500 Bob", 500},
        {"score no number",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "12 3 0x500 Bob")); },
         Outcome::placeReads, " 3 0x500 Bob", 0},
        {"codes beyond Latin-1, checksum fits",
         [](IniFile& f, const std::string&) {
             // The length 11 counts characters: nine up to the blank after the score and two
             // letters. In bytes the row would be 13 long.
             std::string cipher = rules::ver("11 3 00042 \xCE\x94\xCE\x94", placeKeys()[2]);
             f.set("K03", "X03", rules::hash(cipher) + cipher);
         },
         Outcome::placeReads, " 3 00042 \xCE\x94\xCE\x94", 42},
        {"a megabyte of cipher, checksum fits",
         [&](IniFile& f, const std::string&) { f.set("K03", "X03", rules::hash(megabyteCipher) + megabyteCipher); },
         Outcome::placeReads, std::string(43, 'A'), 0},
    };
    const RowTexts written = sampleList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty file, so that no case inherits the change of the one before.
        file = IniFile();
        writeList(file, 3, written);
        c.change(file, file.get("K03", "X03").value());
        rules::ReadList read = readList(file, 3);

        EXPECT_EQ(read.mani, c.outcome == Outcome::damaged);
        for (int i = 1; i <= rules::places; ++i) {
            SCOPED_TRACE(i);
            if (c.outcome == Outcome::damaged) {
                // Places 1 and 2 were intact, yet they must not be shown either: one bad checksum
                // replaces all ten rows, each with its own place number.
                EXPECT_EQ(read.rows[i - 1], rules::damagedPlaceText(i));
                EXPECT_EQ(read.aop[i - 1], 0);
            } else if (i != 3) {
                // This also shows that a key is used up for place 3 even when its value is missing
                // or empty. Otherwise the places after it would be deciphered with the key of
                // their predecessor.
                EXPECT_EQ(read.rows[i - 1], withDots(written[i - 1])) << "the other places read normally";
            } else if (c.outcome == Outcome::placeEmpty) {
                EXPECT_EQ(read.rows[i - 1], rules::emptyPlaceText(3));
                EXPECT_EQ(read.aop[i - 1], 0);
            } else {
                EXPECT_EQ(read.rows[i - 1], withDots(c.row));
                EXPECT_EQ(read.aop[i - 1], c.score);
            }
        }
    }
}

TEST_F(BestListRows, EveryPlacesChecksumGuardsTheWholeList) {
    for (int place = 1; place <= rules::places; ++place) {
        SCOPED_TRACE(place);
        file = IniFile();
        writeList(file, 12, sampleList());
        std::string key = "X" + std::string(place < 10 ? "0" : "") + std::to_string(place);
        std::string value = file.get("K12", key).value();
        // Swaps one checksum digit for another digit, which keeps the length and form of the value
        // intact.
        value[2] = value[2] == '0' ? '1' : '0';
        file.set("K12", key, value);
        rules::ReadList read = readList(file, 12);
        EXPECT_TRUE(read.mani);
        // Place 10 is checked in every round, since it must turn damaged no matter which place has
        // the wrong checksum.
        EXPECT_EQ(read.rows[9], rules::damagedPlaceText(10));
    }
}

// The game's keys come from its one random generator, which goes on from where the list left it.
TEST_F(BestListRows, AKeyIsTakenForEachPlaceReadUpToTheFirstDamagedOne) {
    Keys written;
    rules::writeList(file, 4, sampleList(), written.stream());
    EXPECT_EQ(written.taken, rules::places);
    Keys whole;
    rules::readList(file, 4, whole.stream());
    EXPECT_EQ(whole.taken, rules::places);
    for (int place : {1, 2, 10}) {
        SCOPED_TRACE(place);
        // Works on a copy, so each round has a single damaged place in an otherwise intact list.
        IniFile damaged = file;
        const std::string key = "X" + std::string(place < 10 ? "0" : "") + std::to_string(place);
        // The extra digit shifts the whole value by one: the old fifth checksum digit now counts
        // as cipher, and the checksum no longer fits.
        damaged.set("K04", key, "0" + damaged.get("K04", key).value());
        Keys keys;
        EXPECT_TRUE(rules::readList(damaged, 4, keys.stream()).mani);
        // The checksum is tested before the key is drawn. Damage at place 1 takes no key, damage
        // at place 10 takes nine. Drawing earlier would leave the game's generator at another
        // point.
        EXPECT_EQ(keys.taken, place - 1);
    }
}

}  // namespace

/*
 * Checks how a best list of ten places is written to an IniFile and read back, one section such as
 * K03 per grade. writeList turns each row into a 47-character record, two length digits and 45
 * characters of text, enciphers it with the key of its place and puts a five-digit checksum in
 * front. readList goes the way back and returns rows, scores and the flag mani. The helpers build
 * keys and stored values without writeList, so a test can plant a record of its choice. A wrong
 * checksum spoils the whole grade, an unusable record under a fitting checksum only its own place.
 */
#include "bestlist/bestlist_rows.h"

#include <gtest/gtest.h>

#include <functional>

#include "bestlist/bestlist_cipher.h"
#include "bestlist/bestlist_scheme.h"
#include "bestlist/utf8_text.h"
#include "board/random.h"

namespace {

using bestlist::RowTexts;
using settings::IniFile;

const std::string middleDot = "\xC2\xB7";

// The keys of places 1 .. 10, drawn as both directions draw them.
std::vector<std::string> placeKeys() {
    // Seeding on each call restarts the sequence, so the key of place n is the n-th draw however
    // often this runs. One draw more or less would shift the keys of the places after it.
    board::RandSeed(static_cast<std::uint32_t>(bestlist::scheme::passwort));
    std::vector<std::string> keys;
    for (int i = 0; i < bestlist::places; ++i) {
        keys.push_back(std::to_string(board::Random(static_cast<int>(bestlist::scheme::keyBound))));
    }
    return keys;
}

// The value a place would hold for a plain record text, with a checksum that matches.
std::string storedValue(int place, const std::string& record) {
    // Places count from 1 and keys from 0, so place 3 takes element 2. The checksum is taken over
    // the cipher digits, not over the plain record.
    std::string cipher = bestlist::ver(record, placeKeys()[static_cast<std::size_t>(place - 1)]);
    return bestlist::hash(cipher) + cipher;
}

std::string withDots(std::string row) {
    // Counts characters, not bytes: " 1 01230 Anna" has 13 and gets 32 dots of two bytes each. A
    // row that already has 45 gets none.
    std::size_t length = bestlist::fromUtf8(row).size();
    for (; length < bestlist::rowLength; ++length) row += middleDot;
    return row;
}

RowTexts emptyList() {
    RowTexts rows;
    for (int i = 1; i <= bestlist::places; ++i) rows[i - 1] = bestlist::emptyPlaceText(i);
    return rows;
}

RowTexts sampleList() {
    RowTexts rows = emptyList();
    rows[0] = " 1 01230 Anna";
    rows[1] = " 2 00500 Zo\xC3\xAB \xC3\x84\xC3\x96\xC3\x9C\xC3\x9F";
    // Nine characters of place and score plus 36 of name make a full row of 45, the case without
    // any fill.
    rows[2] = " 3 00120 " + std::string(36, 'X');
    // Places 4 to 9 stay empty, so the sample mixes filled and empty places and has one place
    // number of two digits.
    rows[9] = "10 00001 B";
    return rows;
}

// GoogleTest builds a new fixture for each test, so no test sees what another one stored.
class BestListRows : public ::testing::Test {
protected:
    IniFile file;
};

TEST_F(BestListRows, PlaceTextsAreFortyFiveCharactersWide) {
    EXPECT_EQ(bestlist::emptyPlaceText(1), " 1 00000 ------------QNT-Software------------");
    EXPECT_EQ(bestlist::emptyPlaceText(10), "10 00000 ------------QNT-Software------------");
    EXPECT_EQ(bestlist::emptyPlaceText(7).size(), 45u);
    EXPECT_EQ(bestlist::damagedPlaceText(3), " 3 00000 Die gespeicherten Daten sind fehlerhaft");
}

TEST_F(BestListRows, NothingStoredReadsAsAnEmptyList) {
    // A missing key counts as an empty place, not as damage, so mani stays false here.
    bestlist::ReadList read = bestlist::readList(file, 3);
    EXPECT_FALSE(read.mani);
    EXPECT_EQ(read.rows, emptyList());
    EXPECT_EQ(read.aop, (std::array<int, 10>{}));
}

TEST_F(BestListRows, WrittenRowsReadBackFilledWithDotsAndWithTheirScores) {
    const RowTexts written = sampleList();
    bestlist::writeList(file, 3, written);
    bestlist::ReadList read = bestlist::readList(file, 3);
    EXPECT_FALSE(read.mani);
    for (int i = 0; i < bestlist::places; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(read.rows[i], withDots(written[i]));
    }
    // The scores come from the five digits after the place number: "01230" gives 1230, and the
    // "00000" of an empty place gives 0.
    EXPECT_EQ(read.aop, (std::array<int, 10>{1230, 500, 120, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(BestListRows, StoredRecordsAreFortySevenCharactersAndDotsTakeThePlaceOfTheFill) {
    bestlist::writeList(file, 3, sampleList());
    // The second write gets rows that readList has already filled to 45 characters with dots,
    // which leaves no room for '#' in the records.
    bestlist::writeList(file, 3, bestlist::readList(file, 3).rows);
    const std::vector<std::string> keys = placeKeys();
    for (int i = 1; i <= bestlist::places; ++i) {
        SCOPED_TRACE(i);
        std::string value = file.get("K03", "X" + std::string(i < 10 ? "0" : "") + std::to_string(i)).value();
        // Five checksum digits and 47 characters at three digits each: 5 + 141 = 146.
        EXPECT_EQ(value.size(), 146u);
        std::string record = bestlist::ent(value.substr(5), keys[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(bestlist::fromUtf8(record).size(), 47u);
        EXPECT_EQ(record.substr(0, 2), "45");
        EXPECT_EQ(record.find('#'), std::string::npos);
    }
    EXPECT_EQ(bestlist::readList(file, 3).rows, bestlist::readList(file, 3).rows);
}

TEST_F(BestListRows, EmptyPlacesAreStoredAsTheirOwnTextAndReadBackWithoutDots) {
    bestlist::writeList(file, 5, emptyList());
    // The cipher starts at index 5, behind the checksum. X04 is the fourth place, so its key is
    // element 3.
    const std::string record = bestlist::ent(file.get("K05", "X04")->substr(5), placeKeys()[3]);
    EXPECT_EQ(record, "45" + bestlist::emptyPlaceText(4));
    EXPECT_EQ(bestlist::readList(file, 5).rows, emptyList());
}

TEST_F(BestListRows, ShortRowsAreFilledWithHashesInTheRecord) {
    // The row has 13 characters, so 32 hashes bring it to 45. The length in front tells the reader
    // where the text ends and the fill begins.
    EXPECT_EQ(bestlist::recordText(" 1 01230 Anna"), "13 1 01230 Anna" + std::string(32, '#'));
    EXPECT_EQ(bestlist::recordText(""), "00" + std::string(45, '#'));
}

// The list holds every character below 960 and the Windows characters; of a name with others
// it keeps a '?' for each, and reads back what it kept.
TEST_F(BestListRows, NamesAreStoredAsFarAsTheListHoldsThemAndReadBackAsStored) {
    struct Case {
        std::string row, stored;
    };
    // The limit of 960 follows from the three-digit groups. Combined with a key digit, code 959
    // stays at 959 or below, while 960 with '0' (48) gives 1008, a fourth digit that would shift
    // every group behind it.
    const Case cases[] = {
        {" 1 00900 €uro „Łukasz“ Dvořák Ελένη Zoë", " 1 00900 €uro „Łukasz“ Dvořák Ελένη Zoë"},
        // φ is U+03C6, beyond the Greek letters up to ο (U+03BF) that fit.
        {" 1 00900 日本 \xF0\x9F\x98\x80 Σοφία \xC2\x80\xC2\x9F", " 1 00900 ?? ? Σο?ία ??"},
        {" 1 00900 " + std::string(36, 'N') + "ΣΣΣ", " 1 00900 " + std::string(36, 'N')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(bestlist::storableRow(c.row), c.stored);
        // Converting a second time must change nothing, or a list that is read and written again
        // would lose more characters each time.
        EXPECT_EQ(bestlist::storableRow(c.stored), c.stored);
        RowTexts rows = emptyList();
        rows[0] = c.row;
        bestlist::writeList(file, 1, rows);
        EXPECT_EQ(bestlist::readList(file, 1).rows[0], withDots(c.stored));
    }
}

// 45 characters of two UTF-8 bytes each: the limits count characters, not bytes.
TEST_F(BestListRows, AFullRowOfTwoByteCharactersReadsBackUnchanged) {
    std::string row = " 1 00900 ";
    // Together with the nine characters in front this makes 45 characters but 81 bytes. U+03BF is
    // 959, the highest code that still fits three digits with any key digit, so the stored value
    // keeps its 146 characters.
    for (int i = 0; i < 36; ++i) row += "\u03BF";
    RowTexts rows = emptyList();
    rows[0] = row;
    bestlist::writeList(file, 1, rows);
    EXPECT_EQ(file.get("K01", "X01")->size(), 146u);
    EXPECT_EQ(bestlist::readList(file, 1).rows[0], row);
    EXPECT_EQ(bestlist::recordText(row).substr(0, 2), "45");
}

TEST_F(BestListRows, RowsLongerThanTheLimitAreCutToFortyFiveCharacters) {
    RowTexts rows = emptyList();
    // 59 characters in all, so the last 14 are dropped.
    rows[0] = " 1 00900 " + std::string(50, 'N');
    bestlist::writeList(file, 1, rows);
    EXPECT_EQ(bestlist::readList(file, 1).rows[0], " 1 00900 " + std::string(36, 'N'));
}

TEST_F(BestListRows, ListsOfDifferentGradesAreIndependent) {
    bestlist::writeList(file, 7, sampleList());
    const std::string before = file.text();
    // Only K07 has been written so far, so this runs to the end of the text. The comparison below
    // takes just this length, so that a section placed behind it would not count.
    const std::string k07 = before.substr(before.find("[K07]"));
    bestlist::writeList(file, 3, emptyList());
    EXPECT_EQ(file.text().substr(file.text().find("[K07]"), k07.size()), k07);
    EXPECT_EQ(bestlist::readList(file, 7).rows[0], withDots(" 1 01230 Anna"));
    bestlist::writeList(file, 3, sampleList());
    EXPECT_EQ(bestlist::readList(file, 7).aop, bestlist::readList(file, 3).aop);
}

// What a stored value outside our control does to the list: either the whole grade reads as
// damaged, or only that place reads as empty, or the place reads what the value says.
TEST_F(BestListRows, StoredValuesFromOutsideGiveTheirOutcomeAndNothingElse) {
    enum class Outcome { damaged, placeEmpty, placeReads };
    struct Case {
        const char* what;
        // Gets the intact value that writeList stored for place 3, so a change can alter part of
        // it or replace it.
        std::function<void(IniFile&, const std::string& value)> change;  // applied to place 3
        Outcome outcome;
        std::string row = {};  // for placeReads: the row text shown, before the dots
        int score = 0;
    };
    // The first five digits, 11111, stand where the checksum is expected and do not fit the rest.
    const std::string megabyte(1 << 20, '1');
    // 349525 characters give 1048575 digits, all whole groups. The record then has "AA" as its
    // length field, which is no number, so the row is cut to 43 characters, and its score is 0.
    const std::string megabyteCipher = bestlist::ver(std::string((1 << 20) / 3, 'A'), placeKeys()[2]);
    const Case cases[] = {
        {"a checksum digit changed",
         [](IniFile& f, const std::string& v) {
             // A 9 becomes 0 and any other digit goes up by one, so the value still looks well
             // formed and only comparing the checksum can find the change.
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
             // Indexes 5 to 7 are the first cipher group, so index 10 is the last digit of the
             // second. The checksum stays as it was and no longer fits.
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
         [](IniFile& f, const std::string&) { f.set("K03", "X03", bestlist::hash("12a456") + "12a456"); },
         Outcome::placeEmpty},
        {"length no multiple of three, checksum fits",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", bestlist::hash("1234") + "1234"); },
         Outcome::placeEmpty},
        {"non-ASCII cipher, checksum fits",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", bestlist::hash("\xC3\xA4\x31") + "\xC3\xA4\x31"); },
         Outcome::placeEmpty},
        {"row shorter than four characters",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "03 3 ")); }, Outcome::placeEmpty},
        {"length field zero",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "00 3 00500 Bob")); },
         Outcome::placeEmpty},
        {"length field negative",
         [](IniFile& f, const std::string&) { f.set("K03", "X03", storedValue(3, "-5 3 00500 Bob")); },
         Outcome::placeEmpty},
        {"length field no number: 43 characters",
         [](IniFile& f, const std::string&) {
             // The text after "ab" has 12 + 40 = 52 characters. Without a usable length 43 of them
             // are kept, so 31 hashes show in the row.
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
             // U+0394 is 916 and gives 932 with the key character '0' (48), so codes above 255
             // still fit three digits. Nine characters and the two letters make the length 11.
             std::string cipher = bestlist::ver("11 3 00042 \xCE\x94\xCE\x94", placeKeys()[2]);
             f.set("K03", "X03", bestlist::hash(cipher) + cipher);
         },
         Outcome::placeReads, " 3 00042 \xCE\x94\xCE\x94", 42},
        {"a megabyte of cipher, checksum fits",
         [&](IniFile& f, const std::string&) { f.set("K03", "X03", bestlist::hash(megabyteCipher) + megabyteCipher); },
         Outcome::placeReads, std::string(43, 'A'), 0},
    };
    const RowTexts written = sampleList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new file for each case keeps leftovers, such as the renamed key Y03, out of the next
        // one.
        file = IniFile();
        bestlist::writeList(file, 3, written);
        c.change(file, file.get("K03", "X03").value());
        bestlist::ReadList read = bestlist::readList(file, 3);

        // mani reports the checksum alone: a record that cannot be used under a fitting checksum
        // leaves it false.
        EXPECT_EQ(read.mani, c.outcome == Outcome::damaged);
        for (int i = 1; i <= bestlist::places; ++i) {
            SCOPED_TRACE(i);
            // One bad value replaces the texts and scores of all ten places, also of the nine
            // whose own values are intact.
            if (c.outcome == Outcome::damaged) {
                EXPECT_EQ(read.rows[i - 1], bestlist::damagedPlaceText(i));
                EXPECT_EQ(read.aop[i - 1], 0);
            } else if (i != 3) {
                EXPECT_EQ(read.rows[i - 1], withDots(written[i - 1])) << "the other places read normally";
            } else if (c.outcome == Outcome::placeEmpty) {
                EXPECT_EQ(read.rows[i - 1], bestlist::emptyPlaceText(3));
                EXPECT_EQ(read.aop[i - 1], 0);
            } else {
                // The case gives its row without dots: 12 characters get 33 of them, the 43 of the
                // megabyte case get two.
                EXPECT_EQ(read.rows[i - 1], withDots(c.row));
                EXPECT_EQ(read.aop[i - 1], c.score);
            }
        }
    }
}

TEST_F(BestListRows, EveryPlacesChecksumGuardsTheWholeList) {
    for (int place = 1; place <= bestlist::places; ++place) {
        SCOPED_TRACE(place);
        file = IniFile();
        // Written anew in each round, so exactly one place is altered at a time.
        bestlist::writeList(file, 12, sampleList());
        std::string key = "X" + std::string(place < 10 ? "0" : "") + std::to_string(place);
        std::string value = file.get("K12", key).value();
        // Index 2 lies within the five checksum digits. It becomes 0, or 1 where it was 0, so it
        // differs in every case and remains a digit.
        value[2] = value[2] == '0' ? '1' : '0';
        file.set("K12", key, value);
        bestlist::ReadList read = bestlist::readList(file, 12);
        EXPECT_TRUE(read.mani);
        // The last row reads as damaged even when only place 1 was altered.
        EXPECT_EQ(read.rows[9], bestlist::damagedPlaceText(10));
    }
}

}  // namespace

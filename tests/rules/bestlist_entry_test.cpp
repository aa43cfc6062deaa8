// A score entered into a loaded list: the place it takes, the rows and scores that move down, the
// row that waits for the name, and the finished row.
#include "rules/bestlist_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/utf8_text.h"

namespace {

using rules::noPlace;
using rules::places;
using rules::RowTexts;
using rules::Scores;
using rules::tiedWithTheLastPlace;

// One place of a list as score and name: "900 Anna" is " 1 00900 Anna" at place 1, a score
// alone is a row waiting for its name, "" an empty place.
using Places = std::array<std::string, places>;

// Builds the row texts that rankIntoList takes and returns. "900 Anna" at place 1 splits at its
// blank: the head becomes " 1 00900" and " Anna" is appended with its blank. An empty entry
// becomes the placeholder row for its own place number.
RowTexts rowsOf(const Places& list) {
    RowTexts rows;
    for (int i = 1; i <= places; ++i) {
        const std::string& entry = list[static_cast<std::size_t>(i - 1)];
        if (entry.empty()) {
            rows[i - 1] = rules::emptyPlaceText(i);
            continue;
        }
        // A score alone has no blank, so find gives npos: substr(0, npos) is then the whole entry
        // and nothing is appended. "60" at place 10 becomes "10 00060", a row that ends after its
        // score.
        const std::size_t blank = entry.find(' ');
        char head[32];
        // The place is padded with a blank to two characters and the score with zeros to five
        // digits, so names start at the same column in rows 1 to 10.
        std::snprintf(head, sizeof head, "%2d %.5d", i, std::stoi(entry.substr(0, blank)));
        rows[i - 1] = head + (blank == std::string::npos ? "" : entry.substr(blank));
    }
    return rows;
}

Scores scoresOf(const Places& list) {
    Scores aop{};
    // stoi stops at the first character that is no digit, so "900 Anna" gives 900. The empty entry
    // has to be caught first, because stoi throws on a text without a number.
    for (std::size_t i = 0; i < list.size(); ++i) aop[i] = list[i].empty() ? 0 : std::stoi(list[i]);
    return aop;
}

// Ten taken places with strictly falling scores and 50 at the end. That leaves room to test a
// score above, equal to and below the last place: 60, 50 and 49.
const Places full = {"900 Anna",  "800 Bert", "700 Cleo", "600 Dora", "500 Emil",
                     "400 Fritz", "300 Gabi", "200 Hans", "100 Ines", "50 Jan"};

struct EntryCase {
    const char* name;
    Places before;
    int s;
    // Counted from zero, so place 10 is index 9; a score that gets no place has one of the two
    // constants here instead.
    int index;
    Places after;
};

// Each case gives the list before, the score and the list after. A score goes below every equal
// one: 300 against 500, 300, 300, 100 lands at index 3 and pushes 100 to place 5. Zero points get
// no place even where places are empty.
const EntryCase entryCases[] = {
    {"a new best score: every row moves down and the last falls off",
     full,
     1000,
     0,
     {"1000", "900 Anna", "800 Bert", "700 Cleo", "600 Dora", "500 Emil", "400 Fritz", "300 Gabi", "200 Hans",
      "100 Ines"}},
    {"just above the last place: only the last row falls off",
     full,
     60,
     9,
     {"900 Anna", "800 Bert", "700 Cleo", "600 Dora", "500 Emil", "400 Fritz", "300 Gabi", "200 Hans", "100 Ines",
      "60"}},
    {"equal to place 9: below it, at the last place",
     full,
     100,
     9,
     {"900 Anna", "800 Bert", "700 Cleo", "600 Dora", "500 Emil", "400 Fritz", "300 Gabi", "200 Hans", "100 Ines",
      "100"}},
    {"equal to place 1: below it",
     full,
     900,
     1,
     {"900 Anna", "900", "800 Bert", "700 Cleo", "600 Dora", "500 Emil", "400 Fritz", "300 Gabi", "200 Hans",
      "100 Ines"}},
    {"equal to a full list's last place: no place, nothing moves", full, 50, tiedWithTheLastPlace, full},
    {"below a full list: no place", full, 49, noPlace, full},
    {"a tie goes below every equal score; the empty places move too",
     {"500 A", "300 B", "300 C", "100 D"},
     300,
     3,
     {"500 A", "300 B", "300 C", "300", "100 D"}},
    {"an empty list: place 1", {}, 120, 0, {"120"}},
    {"one point takes the first empty place", {"5 A", "3 B"}, 1, 2, {"5 A", "3 B", "1"}},
    {"no points on an empty list: no place", {}, 0, noPlace, {}},
    {"no points beside empty places: no place", {"5 A"}, 0, noPlace, {"5 A"}},
};

TEST(BestlistEntry, AScoreTakesItsPlaceAndTheRowsAndScoresBelowMoveDown) {
    for (const EntryCase& c : entryCases) {
        SCOPED_TRACE(c.name);
        // Rows and scores come from the same notation, so the two inputs agree with each other, as
        // the ranking expects of a loaded list.
        const rules::RankedList ranked = rules::rankIntoList(rowsOf(c.before), scoresOf(c.before), c.s);
        EXPECT_EQ(ranked.index, c.index);
        const RowTexts expected = rowsOf(c.after);
        for (int i = 1; i <= places; ++i) EXPECT_EQ(ranked.rows[i - 1], expected[i - 1]) << "row " << i;
        // The scores are held a second time as numbers beside the row texts. Both must move by the
        // same step, or a later ranking would compare against scores that belong to other rows.
        EXPECT_EQ(ranked.aop, scoresOf(c.after));
    }
}

// Rows keep every character after their place number, counted in characters and not bytes: names
// with umlauts and the dots a read adds move down whole, and a row whose number was edited into
// letters gets its new number in place of the first two characters.
TEST(BestlistEntry, RowsWithCharactersOfSeveralBytesMoveDownWhole) {
    const std::string dots = "\u00B7\u00B7\u00B7";
    RowTexts rows = rules::emptyList();
    rows[0] = " 1 00900 J\u00FCrgen" + dots;
    // Two characters of two bytes each stand where the place number belongs. Cutting two bytes
    // instead of two characters would leave the second letter in the moved row, which must read "
    // 3 00800 Zoë".
    rows[1] = "\u00C4\u00D6 00800 Zo\u00EB";
    rows[8] = " 9 00100 Stra\u00DFe";
    rows[9] = "10 00050 \u00DCbrig";
    const Scores aop = {900, 800, 0, 0, 0, 0, 0, 0, 100, 50};

    const rules::RankedList ranked = rules::rankIntoList(rows, aop, 950);
    EXPECT_EQ(ranked.index, 0);
    EXPECT_EQ(ranked.rows[0], " 1 00950");
    EXPECT_EQ(ranked.rows[1], " 2 00900 J\u00FCrgen" + dots);
    EXPECT_EQ(ranked.rows[2], " 3 00800 Zo\u00EB");
    // An empty row carries its place number too, so the one from place 3 has to be renumbered to 4
    // when it moves.
    EXPECT_EQ(ranked.rows[3], rules::emptyPlaceText(4));
    EXPECT_EQ(ranked.rows[9], "10 00100 Stra\u00DFe") << "from place 9 to the two-digit place";
    EXPECT_EQ(ranked.aop, (Scores{950, 900, 800, 0, 0, 0, 0, 0, 0, 100}));
}

TEST(BestlistEntry, AFullRowOfDotsKeepsItsFortyFiveCharactersWhenItMovesDown) {
    std::string row = " 1 00300 Anna";
    // The size is taken in characters, as each dot is two bytes long. " 1 00300 Anna" has 13
    // characters, so 32 dots are added.
    for (std::size_t n = rules::fromUtf8(row).size(); n < 45; ++n) row += "\u00B7";
    RowTexts rows = rules::emptyList();
    rows[0] = row;
    const rules::RankedList ranked = rules::rankIntoList(rows, Scores{300}, 400);
    // Cutting by bytes is right here, since the first two characters of this row are a blank and a
    // digit.
    EXPECT_EQ(ranked.rows[1], " 2" + row.substr(2));
    EXPECT_EQ(rules::fromUtf8(ranked.rows[1]).size(), 45u);
}

TEST(BestlistEntry, TheFinishedRowIsPlaceScoreAndTheNameAsTyped) {
    struct Case {
        int place, score;
        std::string name, row;
    };
    // The name is taken over unchanged: blanks around it stay, and an empty name still leaves the
    // blank after the score.
    const Case cases[] = {
        {1, 120, "Ilse", " 1 00120 Ilse"},
        {10, 5, "Zo\u00EB", "10 00005 Zo\u00EB"},
        {2, 300, "  Bo  ", " 2 00300   Bo  "},
        {9, 99999, "", " 9 99999 "},
        {4, 1, std::string(36, 'X'), " 4 00001 " + std::string(36, 'X')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rules::finishedRow(c.place, c.score, c.name), c.row);
    }
    // Two characters for the place, a blank, five for the score, another blank and 36 for the name
    // make 45.
    EXPECT_EQ(rules::fromUtf8(rules::finishedRow(10, 12345, std::string(36, 'X'))).size(), 45u)
        << "a name of 36 characters fills the row";
}

// Compares with literal texts. The tests above build their empty rows with emptyPlaceText and
// would follow a change of its wording unnoticed.
TEST(BestlistEntry, TheEmptyListHasEveryPlaceEmptyWithItsOwnNumber) {
    const RowTexts rows = rules::emptyList();
    EXPECT_EQ(rows[0], " 1 00000 ------------QNT-Software------------");
    EXPECT_EQ(rows[4], " 5 00000 ------------QNT-Software------------");
    EXPECT_EQ(rows[9], "10 00000 ------------QNT-Software------------");
}

}  // namespace

// Ranking a game's score into the list: where it goes among equal and lower scores, when it gets no
// place, and how the rows below it move down.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bestlist/best_list_scenario.h"
#include "staged_game.h"

namespace {

using Ranking = BestListScenario;

// A list of ten places: a score above 0 is a filled place named after its place ("P1" .. "P10"),
// 0 an empty place.
using Scores = std::array<int, 10>;

std::string filledRow(int place, int score, const std::string& name) {
    char text[32];
    std::snprintf(text, sizeof text, "%2d %.5d ", place, score);
    return withDots(text + name);
}

std::string listedRow(int place, int score) {
    return score > 0 ? filledRow(place, score, "P" + std::to_string(place)) : bestlist::emptyPlaceText(place);
}

struct RankCase {
    std::string name;
    Scores list;
    int punkte;
    int result;  // the new place counted from 0, or 10 / 11 for none
};

const Scores full = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};

const RankCase rankCases[] = {
    {"empty list, 120 takes place 1", {}, 120, 0},
    {"a new 300 goes below both equal ones", {500, 300, 300, 100}, 300, 3},
    {"a new best score", full, 1000, 0},
    {"between two places", full, 450, 5},
    {"the first empty place", {500, 300}, 5, 2},
    {"equal to place 8: place 9", {9, 8, 7, 6, 5, 4, 3, 2, 1, 1}, 2, 8},
    {"equal to place 9: place 10", full, 100, 9},
    {"equal to a full list's place 10: none", full, 50, 10},
    {"below a full list: none", full, 1, 11},
    {"score 0 on an empty list: none", {}, 0, 11},
};

TEST_F(Ranking, EachScoreTakesItsPlaceAndTheRowsBelowMoveDownByOne) {
    for (const RankCase& c : rankCases) {
        SCOPED_TRACE(c.name);
        const bestlist::FileState& file = bestlist::fileState();
        bestlist::RowTexts rows;
        for (int i = 1; i <= 10; ++i) rows[i - 1] = listedRow(i, c.list[i - 1]);
        loadList(rows, c.list);
        stage([&](rules::Game& g) { g.punkte = c.punkte; });

        EXPECT_EQ(bestlist::einordnen(), c.result);

        // The old list, with the rows from the new place on one place lower (keeping their names
        // and dots) and the new score's row put in, waiting for its name.
        std::vector<std::string> expected;
        Scores scores = c.list;
        for (int i = 1; i <= 10; ++i) expected.push_back(listedRow(i, c.list[i - 1]));
        if (c.result < 10) {
            const int p = c.result + 1;
            for (int i = p + 1; i <= 10; ++i) {
                const int old = c.list[i - 2];
                expected[i - 1] =
                    old > 0 ? filledRow(i, old, "P" + std::to_string(i - 1)) : bestlist::emptyPlaceText(i);
                scores[i - 1] = old;
            }
            expected[p - 1] = filledRow(p, c.punkte, "").substr(0, 8);
            scores[p - 1] = c.punkte;
        }
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(row(i), expected[i - 1]);
            EXPECT_EQ(file.rows[i - 1], expected[i - 1]);
            EXPECT_EQ(file.aop[i - 1], scores[i - 1]);
        }
    }
}

// The shifted rows keep their names and dots and take their new place numbers; the old last row
// is gone.
TEST_F(Ranking, ANewBestScoreMovesEveryRowDownAndDropsTheLastOne) {
    bestlist::RowTexts rows;
    Scores scores;
    for (int i = 1; i <= 10; ++i) {
        rows[i - 1] = filledRow(i, 1000 - 10 * i, "Spieler " + std::to_string(i));
        scores[i - 1] = 1000 - 10 * i;
    }
    loadList(rows, scores);
    stage([&](rules::Game& g) { g.punkte = 5000; });
    EXPECT_EQ(bestlist::einordnen(), 0);
    EXPECT_EQ(row(1), " 1 05000");
    EXPECT_EQ(row(2), filledRow(2, 990, "Spieler 1"));
    EXPECT_EQ(row(9), filledRow(9, 920, "Spieler 8"));
    EXPECT_EQ(row(10), filledRow(10, 910, "Spieler 9"));
}

// The end of a game ranks the score of the list as stored, and the status line tells the outcome.
TEST_F(Ranking, TheEndOfAGameRanksIntoTheStoredListOfItsGrade) {
    bestlist::RowTexts rows;
    for (int i = 1; i <= 10; ++i) rows[i - 1] = bestlist::emptyPlaceText(i);
    rows[0] = " 1 00500 A";
    rows[1] = " 2 00300 B";
    rows[2] = " 3 00300 C";
    rows[3] = " 4 00100 D";
    settings::IniFile file;
    bestlist::writeList(file, settings::state().keit, rows);
    file.write(platform::dataFile());

    endGameWith(300);
    EXPECT_EQ(game::state().rang, 4);
    EXPECT_EQ(row(3), withDots(" 3 00300 C"));
    EXPECT_EQ(row(4), " 4 00300");
    EXPECT_EQ(row(5), withDots(" 5 00100 D"));
    EXPECT_EQ(row(6), bestlist::emptyPlaceText(6));
    EXPECT_EQ(form->Label6.caption(), "Bitte Name eingeben");
    EXPECT_TRUE(form->Edit1.visible());
    EXPECT_EQ(form->Edit1.top(), form->Liste.top() + 36 * 4 + 12);
    EXPECT_TRUE(form->Edit1.focused());
}

}  // namespace

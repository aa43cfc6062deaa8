// A click on the board as a change of the game value: what it scores, when it is refused, what the
// special stones start when they are set, and the lines it completes, swept and cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "rules/game.h"

namespace {

using namespace rules;
using rules_test::boardSizes;
using rules_test::hand;
using rules_test::put;

// A running game on an n board with the given stone in hand and a few points already won.
Game inPlay(int n, aos wert) {
    // The starting values are chosen so that changes show. An accepted stone takes 20 points to 21
    // and gleich from 4 to 5, still short of the ten at which the count stops. last points at {3,
    // 3}, a cell no test here clicks on the smaller or larger boards, so a click that moves it is
    // noticed.
    Game g;
    g.setup.grsse = n;
    g.lauf = true;
    g.wert = wert;
    g.punkte = 20;
    g.last = Cell{3, 3};
    g.gleich = 4;
    return g;
}

// Starts from an empty board and lays a single stone, so whatever a test sees at a neighbouring
// cell comes from this stone alone. muster stays 0 for stones whose pattern does not matter to the
// case.
Gitter withStone(Cell c, int code, int muster = 0) {
    Gitter g{};
    put(g, c.X, c.Y, code, muster);
    return g;
}

// The names of the parts of the value in which a and b differ; a refused click must leave none.
std::vector<std::string> differences(const Game& a, const Game& b) {
    // Collects every group that differs instead of stopping at the first, so a failing test prints
    // the names of all the parts a click touched. The comparison is written out by hand: a field
    // added to Game must be added here too, or a refused click could change it unnoticed.
    std::vector<std::string> d;
    auto note = [&](bool same, const char* name) {
        if (!same) d.emplace_back(name);
    };
    const GameSetup &s = a.setup, &t = b.setup;
    note(s.grsse == t.grsse && s.zeit == t.zeit && s.blitz == t.blitz && s.joker == t.joker && s.rad == t.rad &&
             s.lampe == t.lampe && s.wanderer == t.wanderer,
         "setup");
    note(a.gitter == b.gitter, "gitter");
    note(a.wert == b.wert, "wert");
    note(a.last == b.last, "last");
    note(a.lauf == b.lauf, "lauf");
    note(a.punkte == b.punkte, "punkte");
    note(a.zur == b.zur, "zur");
    note(a.undoOffered == b.undoOffered, "undoOffered");
    note(a.gesetzt == b.gesetzt, "gesetzt");
    note(a.zeitablauf == b.zeitablauf, "zeitablauf");
    // The generator's memory is compared as one group, because a refused click must not disturb
    // which colour and pattern the next draw has to avoid.
    note(a.rrr == b.rrr && a.merkfarbe == b.merkfarbe && a.merkwert == b.merkwert, "generator");
    note(a.gleich == b.gleich, "gleich");
    note(a.rcksetzer == b.rcksetzer, "rcksetzer");
    note(a.linien.wr == b.linien.wr && a.linien.sr == b.linien.sr, "linien");
    const ZeitjokerState &z = a.zeitjoker, &y = b.zeitjoker;
    note(z.a90 == y.a90 && z.z90 == y.z90 && z.f90 == y.f90 && z.zerfall == y.zerfall && z.p900 == y.p900, "zeitjoker");
    note(a.jokers.welches == b.jokers.welches && a.jokers.welches3 == b.jokers.welches3 &&
             a.jokers.pora == b.jokers.pora,
         "jokers");
    note(a.lampen.anz == b.lampen.anz && a.lampen.pola == b.lampen.pola, "lampen");
    note(a.wanderstein.wada == b.wanderstein.wada && a.wanderstein.powag == b.wanderstein.powag &&
             a.wanderstein.wazahl == b.wanderstein.wazahl,
         "wanderstein");
    return d;
}

// withPoints adds a gain or a negative cost and stops at zero. The cases lie on both sides of each
// limit: with a swap costing 3, a score of 3 ends at 0 and 4 ends at 1; with an undo costing 5,
// scores of 4 and 5 both end at 0 and 6 ends at 1. Only the result is clamped, so a gain of 50 on
// 100 gives 150.
TEST(GameScore, NeverGoesBelowZero) {
    struct Case {
        int punkte, n, expected;
    };
    for (const Case c : {Case{0, steinPunkte, 1}, Case{100, linienPunkte, 150}, Case{0, -tauschKosten, 0},
                         Case{2, -tauschKosten, 0}, Case{3, -tauschKosten, 0}, Case{4, -tauschKosten, 1},
                         Case{4, -rueckKosten, 0}, Case{5, -rueckKosten, 0}, Case{6, -rueckKosten, 1}})
        EXPECT_EQ(withPoints(c.punkte, c.n), c.expected) << c.punkte << " " << c.n;
}

// The cases run on each board size because the limits follow setup.grsse, while Gitter is one
// fixed type for all sizes. On a smaller board the cell {n, 0} can therefore still exist in the
// array, and the bounds check has to go by the size of the game being played.
TEST(GamePlace, ARefusedClickChangesNothing) {
    struct Case {
        const char* why;
        Gitter board;
        aos wert;
        Cell click;
    };
    // A regular stone and the Blitz take turns in the out-of-bounds cases because they follow
    // different rules inside the board: the Blitz may hit an occupied cell and needs no fitting
    // neighbour. The bounds must hold for both.
    const aos rot1 = hand(stone::rot, 1), blitz = hand(stone::Blitz, 1);
    for (int n : boardSizes) {
        const int e = n - 1;
        // Occupied cells and neighbours are placed in the last row and column, where a neighbour
        // lookup also meets the edge. A cell is {X, Y}, X counting columns and Y rows, so {e, e -
        // 1} lies above the corner and {e - 1, e} to its left. In the last two cases the single
        // neighbour differs from rot 1 in both colour and pattern; one match would be enough to
        // accept the stone.
        const Case cases[] = {
            {"one past the last column", {}, rot1, {n, 0}},
            {"one past the last column in the last row", {}, blitz, {n, e}},
            {"one past the last row", {}, rot1, {0, n}},
            {"one past the last row in the last column", {}, blitz, {e, n}},
            {"one past the corner", {}, rot1, {n, n}},
            {"left of the board", {}, blitz, {-1, 0}},
            {"above the board", {}, rot1, {0, -1}},
            {"a stone on a stone", withStone({e, e}, stone::rot, 1), rot1, {e, e}},
            {"a special stone on a stone", withStone({e, e}, stone::blau, 2), hand(stone::Joker, 1), {e, e}},
            {"a regular stone beside a lamp", withStone({e, e}, stone::Warnlampe), rot1, {e - 1, e}},
            {"a special stone beside a lamp",
             withStone({e, e}, stone::Warnlampe),
             hand(stone::Zeitjoker, 1),
             {e, e - 1}},
            {"the Blitz onto a Joker", withStone({e, e}, stone::Joker), blitz, {e, e}},
            {"the Blitz onto a Zeitjoker", withStone({e, 0}, stone::Zeitjoker), blitz, {e, 0}},
            {"the Blitz onto a lamp", withStone({0, e}, stone::Warnlampe), blitz, {0, e}},
            {"the Blitz onto the Wanderstein", withStone({e, e}, stone::Wanderstein), blitz, {e, e}},
            {"neither colour nor pattern fits above", withStone({e, e - 1}, stone::blau, 2), rot1, {e, e}},
            {"neither colour nor pattern fits left", withStone({e - 1, e}, stone::braun, 6), rot1, {e, e}},
        };
        for (const Case& c : cases) {
            // inPlay sets up the hand and the counters, and only then is the board of the case put
            // in, so each refusal has the board and the click as its cause, with the game running
            // and a stone in hand.
            Game g = inPlay(n, c.wert);
            g.gitter = c.board;
            const Placed p = place(g, c.click);
            EXPECT_FALSE(p.accepted) << c.why << " on " << n;
            // Comparing the returned game with the input covers points, the count of accepted
            // clicks, the last cell and the undo offer at once. An empty list is required, and a
            // failure prints the names of the parts that changed.
            EXPECT_EQ(differences(p.game, g), std::vector<std::string>{}) << c.why << " on " << n;
            EXPECT_FALSE(p.blitz) << c.why;
            EXPECT_EQ(p.jokerSlot, -1) << c.why;
        }
        // The board is empty and the stone regular, a click that would be accepted in a running
        // game. The refusal can therefore only come from lauf being false.
        Game stopped = inPlay(n, rot1);
        stopped.lauf = false;
        const Placed p = place(stopped, Cell{e, e});
        EXPECT_FALSE(p.accepted) << "no game runs on " << n;
        EXPECT_EQ(differences(p.game, stopped), std::vector<std::string>{});
    }
}

// One neighbour lies above the last corner and decides whether the stone fits. Sharing the colour
// or the pattern is enough: rot 1 goes beside rot 3 and beside blau 1. A Joker matches everything,
// so braun 6 may lie beside a Joker of pattern 2. The four special stones in the table are
// accepted although blau 5 shares nothing with them.
TEST(GamePlace, AnAcceptedStoneLiesInItsCellAndOffersTheUndoOnlyWhenRegular) {
    struct Case {
        const char* what;
        aos wert;
        int neighbour, neighbourMuster;  // the stone above the last corner
    };
    const Case cases[] = {
        {"same colour", hand(stone::rot, 1), stone::rot, 3},
        {"same pattern", hand(stone::rot, 1), stone::blau, 1},
        {"beside a Joker", hand(stone::braun, 6), stone::Joker, 2},
        {"a Joker need not fit", hand(stone::Joker, 2), stone::blau, 5},
        {"a Zeitjoker need not fit", hand(stone::Zeitjoker, 2), stone::blau, 5},
        {"a lamp need not fit", hand(stone::Warnlampe, 2), stone::blau, 5},
        {"the Wanderstein need not fit", hand(stone::Wanderstein, 2), stone::blau, 5},
    };
    for (int n : boardSizes) {
        const int e = n - 1;
        for (const Case& c : cases) {
            const bool regular = isRegular(c.wert[0]);
            Game g = inPlay(n, c.wert);
            put(g.gitter, e, e - 1, c.neighbour, c.neighbourMuster);
            // Both flags start with the wrong value, so a click that forgot to write one of them
            // would fail. After a regular stone gesetzt is false and the undo is offered; after a
            // special one it is the other way round.
            g.undoOffered = !regular;  // the opposite of what the click must leave
            g.gesetzt = regular;
            const Placed p = place(g, Cell{e, e});
            ASSERT_TRUE(p.accepted) << c.what << " on " << n;
            EXPECT_EQ(p.stone, c.wert[0]) << c.what;
            EXPECT_FALSE(p.blitz) << c.what;
            EXPECT_EQ(p.game.last, (Cell{e, e})) << c.what;
            EXPECT_EQ(p.game.gesetzt, !regular) << c.what;
            EXPECT_EQ(p.game.undoOffered, regular) << c.what;
            EXPECT_EQ(p.game.gitter[e][e][kCode], c.wert[0]) << c.what;
            EXPECT_EQ(p.game.gitter[e][e][kMuster], c.wert[1]) << c.what;
            // The stone earns its one point, 20 to 21, whether it is regular or special. The line
            // bonus is not part of place; it comes later with sweepFinished.
            EXPECT_EQ(p.game.punkte, 21) << c.what;
            EXPECT_EQ(p.game.gleich, 5) << c.what;
            EXPECT_EQ(p.game.wert, c.wert) << "the hand is filled by the next stone, not by the click";
        }
    }
}

// gleich stops at ten and does not run on. nextStone reads it to keep the first ten stones of a
// game regular, so beyond ten nothing more needs counting: 9 becomes 10, and 10 stays 10.
TEST(GamePlace, AcceptedClicksAreCountedUpToTen) {
    struct Case {
        int before, after;
    };
    for (const Case c : {Case{0, 1}, Case{8, 9}, Case{9, 10}, Case{10, 10}}) {
        Game g = inPlay(8, hand(stone::rot, 1));
        g.gleich = c.before;
        EXPECT_EQ(place(g, Cell{7, 7}).game.gleich, c.after) << c.before;
    }
}

// The Blitz pays only when it destroys something: 7 points stay 7 over an empty cell and become 2
// over a stone. It does not earn the point of a stone laid down, since otherwise the empty cell
// would end at 8. With fewer than five points the score stops at zero, so the Blitz can be used
// even when the player cannot pay in full.
TEST(GamePlace, TheBlitzClearsItsCellAndCostsFiveForAStoneItDestroys) {
    struct Case {
        const char* what;
        int punkte;
        int target;
        bool besideLamp;
        int expected;
    };
    const Case cases[] = {
        {"an empty cell", 7, stone::leer, false, 7},
        {"an empty cell at zero", 0, stone::leer, false, 0},
        {"an empty cell beside a lamp", 7, stone::leer, true, 7},
        {"a stone", 7, stone::blau, false, 2},
        {"a stone beside a lamp", 7, stone::braun, true, 2},
        {"a stone at six", 6, stone::rot, false, 1},
        {"a stone at five", 5, stone::rot, false, 0},
        {"a stone at four", 4, stone::rot, false, 0},
        {"a stone at zero", 0, stone::rot, false, 0},
    };
    for (int n : boardSizes) {
        const int e = n - 1;
        for (const Case& c : cases) {
            Game g = inPlay(n, hand(stone::Blitz, 3));
            g.punkte = c.punkte;
            // Set beforehand so that the withdrawal is visible. A Blitz leaves no stone in the
            // cell that an undo could take back.
            g.undoOffered = true;
            if (c.target != stone::leer) put(g.gitter, e, e, c.target, 4);
            // The lamp stands directly left of the target. It keeps other stones away from its
            // neighbours but does not stop the Blitz, and it must survive a hit on the cell beside
            // it.
            if (c.besideLamp) put(g.gitter, e - 1, e, stone::Warnlampe);
            const Placed p = place(g, Cell{e, e});
            ASSERT_TRUE(p.accepted) << c.what << " on " << n;
            EXPECT_TRUE(p.blitz) << c.what;
            EXPECT_EQ(p.stone, stone::Blitz);
            EXPECT_EQ(p.game.punkte, c.expected) << c.what << " on " << n;
            // All three numbers of the cell go back to zero: code, pattern and Joker mark. A mark
            // left behind would stay with a cell that no longer holds a stone.
            EXPECT_EQ(p.game.gitter[e][e], (std::array<std::int8_t, 3>{0, 0, 0})) << c.what;
            EXPECT_EQ(p.game.gitter[e - 1][e][kCode], c.besideLamp ? stone::Warnlampe : stone::leer);
            EXPECT_FALSE(p.game.undoOffered) << c.what;
            EXPECT_TRUE(p.game.gesetzt) << c.what;
            EXPECT_EQ(p.game.last, (Cell{e, e})) << c.what;
        }
    }
}

// place starts the bookkeeping of these stones with the clicked cell as their position. The far
// corners are used so that on every size the stored cell is compared with coordinates at the edge
// of the board.
TEST(GamePlace, TheWandersteinTheLampsAndTheZeitjokerStartTheirLifeWhereTheyAreSet) {
    for (int n : boardSizes) {
        const int e = n - 1;
        const Placed wanderer = place(inPlay(n, hand(stone::Wanderstein, 1)), Cell{e, e});
        EXPECT_TRUE(wanderer.game.wanderstein.wada) << n;
        EXPECT_EQ(wanderer.game.wanderstein.powag, (Cell{e, e})) << n;

        const Placed first = place(inPlay(n, hand(stone::Warnlampe, 1)), Cell{0, 0});
        // The second lamp is set in the game the first one returned, not in a new one, so the
        // count goes from 1 to 2 and the first position must still be there. Lamps are stored from
        // index 1 on: the first at pola[1], the second at pola[2].
        Game again = first.game;
        again.wert = hand(stone::Warnlampe, 1);
        const Placed second = place(again, Cell{e, e});
        EXPECT_EQ(first.game.lampen.anz, 1) << n;
        EXPECT_EQ(second.game.lampen.anz, 2) << n;
        EXPECT_EQ(second.game.lampen.pola[1], (Cell{0, 0})) << n;
        EXPECT_EQ(second.game.lampen.pola[2], (Cell{e, e})) << n;

        Game z = inPlay(n, hand(stone::Zeitjoker, 1));
        // The seconds are filled in when the Zeitjoker is drawn, so the test has to supply them
        // here. Setting the stone only switches the countdown on and notes its cell; the amount
        // must come through unchanged.
        z.zeitjoker.z90 = zeitjokerSekunden;
        const Placed zeit = place(z, Cell{e, 0});
        EXPECT_TRUE(zeit.game.zeitjoker.a90) << n;
        EXPECT_EQ(zeit.game.zeitjoker.p900, (Cell{e, 0})) << n;
        EXPECT_EQ(zeit.game.zeitjoker.z90, zeitjokerSekunden) << "the countdown runs with the clock";
    }
}

// Jokers on the board occupy slots 1 to 3 and index 0 is not used. The search takes the lowest
// gap, not the slot after the highest one: with 1 and 3 taken it returns 2. With all three taken
// the stone is still accepted and marked on the board, but the slot reported is -1 and the slot
// arrays stay as they were.
TEST(GamePlace, AJokerClaimsTheLowestFreeSlot) {
    struct Case {
        std::array<bool, 4> welches3;
        int slot;
    };
    const Case cases[] = {
        {{false, false, false, false}, 1}, {{false, true, false, false}, 2}, {{false, true, true, false}, 3},
        {{false, true, false, true}, 2},   {{false, false, true, true}, 1},  {{false, true, true, true}, -1},
    };
    for (int n : boardSizes) {
        const Cell corner{n - 1, n - 1};
        for (const Case& c : cases) {
            Game g = inPlay(n, hand(stone::Joker, 1));
            g.jokers.welches3 = c.welches3;
            g.jokers.welches = 3;
            const Placed p = place(g, corner);
            ASSERT_TRUE(p.accepted);
            EXPECT_EQ(p.jokerSlot, c.slot) << n;
            EXPECT_EQ(p.game.gitter[corner.X][corner.Y][kJoker], 1) << n;
            EXPECT_EQ(p.game.jokers.welches, 3) << "a Joker is counted when it is drawn";
            // The expected arrays are built from the input by changing just the claimed slot.
            // Comparing them whole also proves that no other slot or position was touched, and
            // with slot -1 that nothing changed.
            std::array<bool, 4> claimed = c.welches3;
            auto pora = g.jokers.pora;
            if (c.slot > 0) {
                claimed[static_cast<std::size_t>(c.slot)] = true;
                pora[static_cast<std::size_t>(c.slot)] = corner;
            }
            EXPECT_EQ(p.game.jokers.welches3, claimed) << c.slot;
            EXPECT_EQ(p.game.jokers.pora, pora) << c.slot;
        }
    }
}

// An n board whose last row (or last column, or both) lacks only the corner, and a red stone to
// complete it.
Game lastLinesOpenAtTheCorner(int n, bool row, bool column) {
    // The loop stops one short, so the corner {n - 1, n - 1} stays empty; it belongs to both
    // lines, and one stone there can complete the two together. The red neighbours share colour
    // and pattern with the stone in hand, so the closing click fits.
    Game g = inPlay(n, hand(stone::rot, 1));
    for (int i = 0; i < n - 1; ++i) {
        if (row) put(g.gitter, i, n - 1, stone::rot, 1);
        if (column) put(g.gitter, n - 1, i, stone::rot, 1);
    }
    return g;
}

// Shows the order a completed line goes through: place, findLines, sweepFinished, clearLine.
// findLines runs once for both directions and stores the index of the row in wr and of the column
// in sr, with -1 for none. From zero points one line ends at 51 and two at 101: 1 for the stone
// and 50 for each line.
TEST(GameLines, TheStoneInTheLastCornerCompletesTheLastRowTheLastColumnOrBoth) {
    struct Case {
        bool row, column;
    };
    for (int n : boardSizes) {
        const int e = n - 1;
        for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
            Game g = lastLinesOpenAtTheCorner(n, c.row, c.column);
            g.punkte = 0;
            const Placed p = place(g, Cell{e, e});
            ASSERT_TRUE(p.accepted);
            // place knows nothing of lines and offers the undo for the regular stone. findLines
            // then takes the offer back, so the check that follows would prove nothing if the
            // offer were not there first.
            ASSERT_TRUE(p.game.undoOffered);
            Game checked = findLines(p.game);
            EXPECT_EQ(checked.linien.wr, c.row ? e : -1) << n;
            EXPECT_EQ(checked.linien.sr, c.column ? e : -1) << n;
            EXPECT_FALSE(checked.undoOffered) << "no undo for a stone that completed a line";
            if (c.row) {
                EXPECT_EQ(lineCell(checked, Line::row, 0), (Cell{0, e}));
                EXPECT_EQ(lineCell(checked, Line::row, e), (Cell{e, e}));
                checked = clearLine(sweepFinished(checked), Line::row);
            }
            // When both lines are complete, clearing the row has already emptied the shared
            // corner. The column is still cleared and scored because its index was stored
            // beforehand; looking for lines again at this point would find it incomplete.
            if (c.column) {
                EXPECT_EQ(lineCell(checked, Line::column, 0), (Cell{e, 0}));
                EXPECT_EQ(lineCell(checked, Line::column, e), (Cell{e, e}));
                checked = clearLine(sweepFinished(checked), Line::column);
            }
            EXPECT_EQ(checked.punkte, 1 + (c.row ? 50 : 0) + (c.column ? 50 : 0)) << n;
            EXPECT_EQ(checked.gitter, Gitter{}) << "both lines were all there was";
        }
    }
}

// Index 0 is a real line and only -1 means none. A test for a positive or non-zero index would
// overlook the first row and column and leave the undo on offer, which is what these cases guard
// against.
TEST(GameLines, TheFirstRowOrTheFirstColumnWithdrawsTheUndoToo) {
    for (int n : boardSizes) {
        for (const bool row : {true, false}) {
            Game g = inPlay(n, hand(stone::rot, 1));
            // Begins at 1 to leave the corner {0, 0} open for the click. The ternaries swap the
            // coordinates, so the same loop fills the top row or the left column.
            for (int i = 1; i < n; ++i) put(g.gitter, row ? i : 0, row ? 0 : i, stone::rot, 1);
            const Placed p = place(g, Cell{0, 0});
            ASSERT_TRUE(p.accepted && p.game.undoOffered);
            const Game checked = findLines(p.game);
            EXPECT_EQ(row ? checked.linien.wr : checked.linien.sr, 0) << n;
            EXPECT_FALSE(checked.undoOffered) << (row ? "row 0" : "column 0") << " on " << n;
        }
    }
}

// The two lines fail for different reasons: the row has a gap at its first cell, and the column
// has a lamp at its first cell, which does not count as a filled cell. The corner's direct
// neighbours are still red, so the stone is accepted and the undo from place has to survive
// findLines.
TEST(GameLines, AnIncompleteLineKeepsTheUndo) {
    for (int n : boardSizes) {
        Game g = lastLinesOpenAtTheCorner(n, true, true);
        put(g.gitter, 0, n - 1, stone::leer);
        put(g.gitter, n - 1, 0, stone::Warnlampe);
        const Game checked = findLines(place(g, Cell{n - 1, n - 1}).game);
        EXPECT_EQ(checked.linien.wr, -1) << n;
        EXPECT_EQ(checked.linien.sr, -1) << n;
        EXPECT_TRUE(checked.undoOffered) << n;
    }
}

struct Sweep {
    std::vector<int> freedAt, goneAt;  // positions where Jokers left their slots, and where the last went
    Game after;
};

// Plays the whole wave over one line, from position 0 to the last, handing the game from each step
// to the next so that freed slots and the Joker count carry over. The line must have been found
// before, because sweepReaches receives only the direction and a position along it.
Sweep sweepAll(const Game& g, Line line) {
    Sweep s{.freedAt = {}, .goneAt = {}, .after = g};
    for (int i = 0; i < g.setup.grsse; ++i) {
        const JokersSwept j = sweepReaches(s.after, line, i);
        if (j.freed > 0) s.freedAt.push_back(i);
        if (j.lastJokerGone) s.goneAt.push_back(i);
        // An EXPECT and not an ASSERT, because the fatal form needs a function that returns void
        // and this one returns the Sweep.
        EXPECT_LE(j.freed, 1) << "one Joker per cell";
        s.after = j.game;
    }
    return s;
}

// Jokers at both ends of the last row (or column) in slots 1 and 2; `elsewhere` puts a third in
// slot 3 at the board's first cell, out of the line.
Game jokersAtTheEnds(int n, Line line, int welches, bool elsewhere) {
    Game g = inPlay(n, hand(stone::rot, 1));
    const int e = n - 1;
    for (int i = 0; i < n; ++i) {
        const Cell c = line == Line::row ? Cell{i, e} : Cell{e, i};
        const bool end = i == 0 || i == e;
        put(g.gitter, c.X, c.Y, end ? stone::Joker : stone::rot, 1);
        if (end) {
            // The first end takes slot 1 and the far end slot 2, and pora records the cell of
            // each. The wave needs both entries to know which slot to release when it arrives at a
            // cell.
            const std::size_t slot = i == 0 ? 1 : 2;
            g.jokers.welches3[slot] = true;
            g.jokers.pora[slot] = c;
        }
    }
    if (elsewhere) {
        put(g.gitter, 0, 0, stone::Joker, 1);
        g.jokers.welches3[3] = true;
        g.jokers.pora[3] = Cell{0, 0};
    }
    // welches is given separately and may exceed the slots taken, because a Joker counts from the
    // moment it is drawn. Two on the board and a count of 3 means that one is still in hand.
    g.jokers.welches = welches;
    return findLines(g);
}

// With a count of 2 the wave frees a Joker at position 0, leaving 1, and another at position e,
// leaving 0; only there is the last one reported gone. With a count of 3 the same two are freed,
// but 1 remains, on the board or in hand, and nothing is reported.
TEST(GameLines, TheWaveFreesEachJokerWhenItReachesItsCell) {
    struct Case {
        const char* what;
        Line line;
        int welches;
        bool elsewhere;
        std::vector<int> goneAt;
    };
    for (int n : boardSizes) {
        const int e = n - 1;
        const Case cases[] = {
            {"the last two in the row", Line::row, 2, false, {e}},
            {"the last two in the column", Line::column, 2, false, {e}},
            {"a third on the board", Line::row, 3, true, {}},
            {"a third in hand", Line::column, 3, false, {}},
        };
        for (const Case& c : cases) {
            const Game g = jokersAtTheEnds(n, c.line, c.welches, c.elsewhere);
            ASSERT_EQ(c.line == Line::row ? g.linien.wr : g.linien.sr, e) << "Jokers fill a line";
            const Sweep s = sweepAll(g, c.line);
            EXPECT_EQ(s.freedAt, (std::vector<int>{0, e})) << c.what << " on " << n;
            EXPECT_EQ(s.goneAt, c.goneAt) << c.what << " on " << n;
            EXPECT_EQ(s.after.jokers.welches, c.welches - 2) << c.what;
            EXPECT_EQ(s.after.jokers.welches3, (std::array<bool, 4>{false, false, false, c.elsewhere})) << c.what;
            if (c.elsewhere) {
                EXPECT_EQ(s.after.jokers.pora[3], (Cell{0, 0}));
            }
            EXPECT_EQ(s.after.gitter, g.gitter) << "the wave only frees; the clearing comes after it";
        }
        // A line without Jokers frees none, also when none is in play at all.
        for (int welches : {0, 1}) {
            Game plain = lastLinesOpenAtTheCorner(n, true, false);
            put(plain.gitter, e, e, stone::rot, 1);
            // A count of 0 separates two conditions. If the report looked at the count alone, each
            // step over this plain line would claim that the last Joker had gone; it must come
            // only from a step that actually freed one.
            plain.jokers.welches = welches;
            const Sweep s = sweepAll(findLines(plain), Line::row);
            EXPECT_EQ(s.freedAt, std::vector<int>{}) << n;
            EXPECT_EQ(s.goneAt, std::vector<int>{}) << "no Joker went, welches " << welches;
            EXPECT_EQ(s.after.jokers.welches, welches);
        }
    }
}

// Slots 1 and 2 are free while slot 3 is taken, which happens after earlier Jokers have been
// cleared. The release must look at all three slots and not stop at the first free one.
TEST(GameLines, AJokerInTheThirdSlotIsFreedLikeTheOthers) {
    for (int n : boardSizes) {
        const int e = n - 1;
        Game g = lastLinesOpenAtTheCorner(n, true, false);
        put(g.gitter, e, e, stone::Joker, 1);
        g.jokers.welches3[3] = true;
        g.jokers.pora[3] = Cell{e, e};
        g.jokers.welches = 1;
        const Sweep s = sweepAll(findLines(g), Line::row);
        EXPECT_EQ(s.freedAt, (std::vector<int>{e})) << n;
        EXPECT_EQ(s.goneAt, (std::vector<int>{e})) << n;
        EXPECT_FALSE(s.after.jokers.welches3[3]);
    }
}

// No clearing happens between the two waves, so the Joker still lies in the corner when the column
// wave arrives. Its slot was released by the row wave, taking the count from 2 to 1. A second
// release would bring it to 0 and report the last Joker gone while one is still in hand.
TEST(GameLines, AJokerWhereTheRowCrossesTheColumnIsFreedOnce) {
    for (int n : boardSizes) {
        const int e = n - 1;
        Game g = lastLinesOpenAtTheCorner(n, true, true);
        put(g.gitter, e, e, stone::Joker, 1);
        g.jokers.welches3[1] = true;
        g.jokers.pora[1] = Cell{e, e};
        g.jokers.welches = 2;  // the other one is in hand
        g = findLines(g);
        ASSERT_EQ(g.linien.wr, e);
        ASSERT_EQ(g.linien.sr, e);
        const Sweep row = sweepAll(g, Line::row);
        const Sweep column = sweepAll(row.after, Line::column);
        EXPECT_EQ(row.freedAt, (std::vector<int>{e})) << n;
        EXPECT_EQ(column.freedAt, std::vector<int>{}) << "its slot is already free, " << n;
        EXPECT_EQ(column.goneAt, std::vector<int>{}) << n;
        EXPECT_EQ(column.after.jokers.welches, 1) << n;
    }
}

// The Zeitjoker sits in the middle of the line and the blue stone directly beside the line's first
// cell, where a clearing off by one would hit it. Comparing with a board that holds just these two
// also proves that the Jokers at both ends were removed.
TEST(GameLines, ClearingALineLeavesTheZeitjokerAndEverythingOutsideTheLine) {
    for (int n : boardSizes) {
        const int e = n - 1;
        for (const Line line : {Line::row, Line::column}) {
            Game g = jokersAtTheEnds(n, line, 2, false);
            const Cell zeit = line == Line::row ? Cell{e / 2, e} : Cell{e, e / 2};
            const Cell outside = line == Line::row ? Cell{0, e - 1} : Cell{e - 1, 0};
            // Put in after jokersAtTheEnds has already found the line, so the test does not depend
            // on whether a Zeitjoker helps to complete one. The stored index stays valid.
            put(g.gitter, zeit.X, zeit.Y, stone::Zeitjoker, 1);
            put(g.gitter, outside.X, outside.Y, stone::blau, 2);
            const Game cleared = clearLine(g, line);
            Gitter expected{};
            put(expected, zeit.X, zeit.Y, stone::Zeitjoker, 1);
            put(expected, outside.X, outside.Y, stone::blau, 2);
            EXPECT_EQ(cleared.gitter, expected) << n;
            EXPECT_EQ(cleared.punkte, g.punkte) << "the sweep scores, not the clearing";
        }
    }
}

}  // namespace

// Time as a change of the game value: the game seconds with the red phase and the end, the
// Zeitjoker's countdown and decay, and the Wanderstein's restless walk.
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "board_fixture.h"
#include "rules/game.h"
#include "scripted_draw.h"

namespace {

using namespace rules;
using rules_test::boardSizes;
using rules_test::put;
using rules_test::ScriptedDraw;

// A game in progress on an edge of n cells, everything else at its default. The flag lauf matters:
// the Wanderstein rests while it is false.
Game running(int n) {
    Game g;
    g.setup.grsse = n;
    g.lauf = true;
    return g;
}

TEST(GameClock, TurnsRedHalfAMinuteBeforeTheEndAndEndsOnTheLastSecond) {
    struct Case {
        int zeit, red, up;
    };
    // The red second is the playing time less 30 seconds: 10 minutes are 600 seconds, so red comes
    // at 570 and the end at 600.
    for (const Case c : {Case{10, 570, 600}, Case{15, 870, 900}, Case{20, 1170, 1200}}) {
        Game g = running(10);
        g.setup.zeit = c.zeit;
        int reds = 0, ups = 0;
        for (int t = 1; t <= c.up; ++t) {
            const Second s = second(g);
            // second() hands back the changed game inside its result. Without taking it over,
            // every round would start from the same second.
            g = s.game;
            ASSERT_EQ(g.zeitablauf, t);
            EXPECT_EQ(s.turnsRed, t == c.red) << c.zeit << " min, second " << t;
            EXPECT_EQ(s.timeUp, t == c.up) << c.zeit << " min, second " << t;
            EXPECT_FALSE(s.countdown) << "no Zeitjoker on the board";
            EXPECT_FALSE(s.decayStarts);
            reds += s.turnsRed;
            ups += s.timeUp;
        }
        EXPECT_EQ(reds, 1) << c.zeit;
        EXPECT_EQ(ups, 1) << c.zeit;
        // The remaining time must stay at zero and not run below it, since nothing has started a
        // countdown.
        EXPECT_EQ(g.zeitjoker.z90, 0) << "nothing counts down without a Zeitjoker";
    }
}

TEST(GameClock, AZeitjokerCountsDownNinetySecondsAndThenDecays) {
    Game g = running(10);
    g.zeitablauf = 100;
    // The state of a Zeitjoker just placed: its countdown runs with the full time left, and the
    // first decay picture is noted for later.
    g.zeitjoker = ZeitjokerState{.a90 = true, .z90 = zeitjokerSekunden, .f90 = ersteZerfallsstufe, .p900 = {9, 9}};
    for (int k = 1; k <= 90; ++k) {
        const Second s = second(g);
        g = s.game;
        EXPECT_TRUE(s.countdown) << k;
        EXPECT_EQ(g.zeitjoker.z90, 90 - k) << k;
        // The second that brings z90 to 0 also ends the countdown and starts the decay. From k = 1
        // to 90 exactly one of a90 and zerfall is therefore set.
        EXPECT_EQ(s.decayStarts, k == 90) << k;
        EXPECT_EQ(g.zeitjoker.a90, k < 90) << k;
        EXPECT_EQ(g.zeitjoker.zerfall, k == 90) << k;
    }
    // The 91st second must not announce the decay again. The game time simply goes on: 100 + 91 =
    // 191.
    const Second after = second(g);
    EXPECT_FALSE(after.countdown);
    EXPECT_FALSE(after.decayStarts);
    EXPECT_EQ(after.game.zeitjoker.z90, 0);
    EXPECT_EQ(after.game.zeitablauf, 191);
}

TEST(GameDecay, ShowsTheStagesElevenToSixteenAndThenEmptiesTheCell) {
    for (int n : boardSizes) {
        // The far corner has the highest index on each board size, so a cell computed for another
        // edge length would show up here.
        const Cell c{n - 1, n - 1};
        Game g = running(n);
        put(g.gitter, c.X, c.Y, stone::Zeitjoker, 3);
        put(g.gitter, c.X - 1, c.Y, stone::rot, 1);
        // The state the countdown leaves behind: no time left, zerfall set, and the first stage
        // waiting in f90.
        g.zeitjoker = ZeitjokerState{.z90 = 0, .f90 = ersteZerfallsstufe, .zerfall = true, .p900 = c};
        for (int stage = 11; stage <= 16; ++stage) {
            const DecayStep d = decayStep(g);
            g = d.game;
            EXPECT_EQ(d.picture, stage) << n;
            EXPECT_EQ(d.gone, stage == 16) << n << " " << stage;
            // The stone keeps its code through stages 11 to 15. With stage 16 the cell is emptied,
            // gone is reported and zerfall ends, all in the same step.
            EXPECT_EQ(g.gitter[c.X][c.Y][kCode], stage == 16 ? stone::leer : stone::Zeitjoker) << stage;
            EXPECT_EQ(g.zeitjoker.zerfall, stage < 16) << stage;
        }
        EXPECT_EQ(g.gitter[c.X - 1][c.Y][kCode], stone::rot) << "the decay takes its own cell only";
    }
}

// A Wanderstein set on cell c of an n board, `wazahl` restless.
Game wandering(int n, Cell c, int wazahl) {
    Game g = running(n);
    put(g.gitter, c.X, c.Y, stone::Wanderstein, 2);
    // The position is held twice, as a code on the board and as powag. Both must name the same
    // cell, or a step would clear the wrong one.
    g.wanderstein = WandersteinState{.wada = true, .powag = c, .wazahl = wazahl};
    return g;
}

TEST(GameWanderstein, HeldOrNotInPlayItDrawsNothingAndStays) {
    struct Case {
        const char* what;
        bool held, lauf, wada;
    };
    for (const Case c : {Case{"held", true, true, true}, Case{"no game runs", false, false, true},
                         Case{"not set in this game", false, true, false}}) {
        Game g = wandering(10, Cell{4, 4}, wandersteinUnruhe);
        g.lauf = c.lauf;
        g.wanderstein.wada = c.wada;
        // Set beforehand, so that a tick which wrongly withdraws the undo becomes visible.
        g.undoOffered = true;
        // An empty script, for a resting stone must not use up random numbers: the draws that
        // follow in a game would shift.
        ScriptedDraw none{};
        const WandersteinStep w = wandersteinTick(g, c.held, none.draw());
        EXPECT_FALSE(w.from) << c.what;
        EXPECT_FALSE(w.to) << c.what;
        EXPECT_EQ(w.game.gitter, g.gitter) << c.what;
        EXPECT_EQ(w.game.wanderstein.wazahl, wandersteinUnruhe) << c.what;
        EXPECT_EQ(w.game.wanderstein.powag, (Cell{4, 4})) << c.what;
        EXPECT_TRUE(w.game.undoOffered) << c.what;
    }
}

TEST(GameWanderstein, StepsOnlyWhenItsRestlessnessPassesSixteen) {
    // 6 + 6 + 4 reaches sixteen and waits; one more steps and starts again from zero.
    Game g = wandering(10, Cell{4, 4}, 0);
    for (const int d : {6, 6, 4}) {
        // Only the draw for the restlessness is scripted. The sums 6, 12 and 16 do not pass the
        // limit, so no direction may be drawn.
        ScriptedDraw s{{7, d}};
        const WandersteinStep w = wandersteinTick(g, false, s.draw());
        EXPECT_TRUE(s.used());
        EXPECT_FALSE(w.to) << w.game.wanderstein.wazahl;
        g = w.game;
    }
    ASSERT_EQ(g.wanderstein.wazahl, 16);
    // 16 + 1 passes the limit, and now a second draw gives the direction: 1 tries down first, from
    // (4,4) to (4,5), as Y grows downwards.
    ScriptedDraw s{{7, 1}, {4, 1}};
    const WandersteinStep w = wandersteinTick(g, false, s.draw());
    EXPECT_TRUE(s.used());
    EXPECT_EQ(w.from, (Cell{4, 4}));
    EXPECT_EQ(w.to, (Cell{4, 5}));
    EXPECT_EQ(w.game.wanderstein.powag, (Cell{4, 5}));
    EXPECT_EQ(w.game.wanderstein.wazahl, 0);
    // The cell left behind loses all three values, its pattern included, and not just the code.
    EXPECT_EQ(w.game.gitter[4][4], (std::array<std::int8_t, 3>{0, 0, 0}));
    EXPECT_EQ(w.game.gitter[4][5][kCode], stone::Wanderstein);

    ScriptedDraw big{{7, 6}, {4, 0}};  // 11 + 6 passes sixteen at once
    EXPECT_EQ(wandersteinTick(wandering(10, Cell{4, 4}, 11), false, big.draw()).to, (Cell{4, 3}));
    EXPECT_TRUE(big.used());
}

TEST(GameWanderstein, TriesThreeDirectionsByItsDrawAndNeverTheFourth) {
    // The first open direction of each draw: 0 up, left, down; 1 down, right, up; 2 right, left,
    // down; 3 left, right, up.
    struct Case {
        const char* where;
        Cell from;
        int r;
        std::optional<Cell> to;
    };
    // On the edge the first direction that stays on the board counts. Top left with draw 0, up and
    // left lead off it, so the stone goes down to (0,1); top right with draw 2, right leads off
    // and left gives (e - 1, 0).
    for (int n : boardSizes) {
        const int e = n - 1;
        const Case cases[] = {
            {"middle", {4, 4}, 0, Cell{4, 3}},           {"middle", {4, 4}, 1, Cell{4, 5}},
            {"middle", {4, 4}, 2, Cell{5, 4}},           {"middle", {4, 4}, 3, Cell{3, 4}},
            {"top left", {0, 0}, 0, Cell{0, 1}},         {"top left", {0, 0}, 1, Cell{0, 1}},
            {"top left", {0, 0}, 2, Cell{1, 0}},         {"top left", {0, 0}, 3, Cell{1, 0}},
            {"top right", {e, 0}, 0, Cell{e - 1, 0}},    {"top right", {e, 0}, 1, Cell{e, 1}},
            {"top right", {e, 0}, 2, Cell{e - 1, 0}},    {"top right", {e, 0}, 3, Cell{e - 1, 0}},
            {"bottom left", {0, e}, 0, Cell{0, e - 1}},  {"bottom left", {0, e}, 1, Cell{1, e}},
            {"bottom left", {0, e}, 2, Cell{1, e}},      {"bottom left", {0, e}, 3, Cell{1, e}},
            {"bottom right", {e, e}, 0, Cell{e, e - 1}}, {"bottom right", {e, e}, 1, Cell{e, e - 1}},
            {"bottom right", {e, e}, 2, Cell{e - 1, e}}, {"bottom right", {e, e}, 3, Cell{e - 1, e}},
        };
        for (const Case& c : cases) {
            // A restlessness of 11 plus the scripted 6 is 17, which makes the stone step in a
            // single tick.
            ScriptedDraw s{{7, 6}, {4, c.r}};
            const WandersteinStep w = wandersteinTick(wandering(n, c.from, 11), false, s.draw());
            EXPECT_EQ(w.to, c.to) << c.where << " r " << c.r << " on " << n;
        }
    }
}

TEST(GameWanderstein, SpecialStonesAndTheEdgeBarItsWay) {
    // Only the way right is open in the middle: the draws whose three tries leave it out stay.
    for (int r = 0; r < 4; ++r) {
        Game g = wandering(10, Cell{4, 4}, 11);
        put(g.gitter, 4, 3, stone::Joker);
        put(g.gitter, 3, 4, stone::Zeitjoker);
        put(g.gitter, 4, 5, stone::Warnlampe);
        ScriptedDraw s{{7, 6}, {4, r}};
        const WandersteinStep w = wandersteinTick(g, false, s.draw());
        // Draw 0 tries up, left and down, all barred, and right is the direction it leaves out.
        // The other three draws have right among their tries and reach (5,4).
        const std::optional<Cell> expected = r == 0 ? std::nullopt : std::optional<Cell>{Cell{5, 4}};
        EXPECT_EQ(w.to, expected) << r;
        EXPECT_EQ(w.game.wanderstein.wazahl, 0) << "its restlessness is spent even when it stays";
    }
    for (int n : boardSizes) {
        const int e = n - 1;
        // A corner cell and its two neighbours on the board. With both taken by special stones,
        // each of the four draws must end without a step.
        struct Corner {
            Cell at, a, b;
        };
        for (const Corner k : {Corner{{0, 0}, {1, 0}, {0, 1}}, Corner{{e, 0}, {e - 1, 0}, {e, 1}},
                               Corner{{0, e}, {1, e}, {0, e - 1}}, Corner{{e, e}, {e - 1, e}, {e, e - 1}}}) {
            for (int r = 0; r < 4; ++r) {
                Game g = wandering(n, k.at, 11);
                put(g.gitter, k.a.X, k.a.Y, stone::Joker);
                put(g.gitter, k.b.X, k.b.Y, stone::Blitz);
                ScriptedDraw s{{7, 6}, {4, r}};
                const WandersteinStep w = wandersteinTick(g, false, s.draw());
                EXPECT_FALSE(w.to) << n << " corner " << k.at.X << "," << k.at.Y << " r " << r;
                // The barring stones have to survive as well, so the whole board is compared.
                EXPECT_EQ(w.game.gitter, g.gitter);
                EXPECT_EQ(w.game.wanderstein.powag, k.at);
            }
        }
    }
}

TEST(GameWanderstein, DestroysARegularStoneWithoutPointsAndTheUndoOfTheStoneSetLast) {
    struct Case {
        const char* what;
        Cell last;
        bool offered;
    };
    // The stone steps onto (4,5) in both cases. If that is the cell set last, the stone to take
    // back is gone and the undo is withdrawn; if the last one was (0,0), the offer stands.
    for (const Case c : {Case{"the stone set last", {4, 5}, false}, Case{"another stone", {0, 0}, true}}) {
        Game g = wandering(10, Cell{4, 4}, 11);
        // A coloured stone does not bar the way as the special stones do: the Wanderstein takes
        // its cell and leaves the 40 points unchanged.
        put(g.gitter, 4, 5, stone::blau, 3);
        g.last = c.last;
        g.undoOffered = true;
        g.punkte = 40;
        ScriptedDraw s{{7, 6}, {4, 1}};
        const WandersteinStep w = wandersteinTick(g, false, s.draw());
        ASSERT_EQ(w.to, (Cell{4, 5})) << c.what;
        EXPECT_EQ(w.game.gitter[4][5][kCode], stone::Wanderstein) << c.what;
        EXPECT_EQ(w.game.gitter[4][4], (std::array<std::int8_t, 3>{0, 0, 0})) << c.what;
        EXPECT_EQ(w.game.punkte, 40) << c.what;
        EXPECT_EQ(w.game.undoOffered, c.offered) << c.what;
    }
}

}  // namespace

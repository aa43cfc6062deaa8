// The stone in hand as a change of the game value: the next stone, the undo and the swap that
// exchange it, and what starting, ending and giving up a game reset or carry over.
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "board_fixture.h"
#include "rules/game.h"
#include "scripted_draw.h"

namespace {

using namespace rules;
using rules_test::hand;
using rules_test::put;
using rules_test::ScriptedDraw;

// A running game on an 8 board with the regular stone `code` of pattern index `pattern` in hand, as
// the generator left it.
Game holding(int code, int pattern) {
    // Patterns are held in two ways: the hand carries a number from 1, while rrr and merkwert
    // carry the index from 0, hence pattern + 1. rrr belongs to the stone in hand and becomes
    // keinMuster for a special one; merkfarbe and merkwert are what the next draw must differ
    // from.
    Game g;
    g.setup.grsse = 8;
    g.lauf = true;
    g.wert = hand(code, pattern + 1);
    g.rrr = pattern;
    g.merkfarbe = code;
    g.merkwert = pattern;
    g.gesetzt = false;
    return g;
}

// The same with the stone set last, blau of pattern number 2, in the last corner and the undo offered.
Game afterARegularStone(int code, int pattern) {
    // last has to name the cell of the stone laid here, because undo takes back the stone at that
    // position. Together with the offer this makes a game in which both an undo and a swap are
    // possible.
    Game g = holding(code, pattern);
    put(g.gitter, 7, 7, stone::blau, 2);
    g.last = Cell{7, 7};
    g.undoOffered = true;
    return g;
}

// With each switch on, a test can show that some other rule keeps the special stones away: too few
// stones set, a special one just before, or a swap.
GameSetup allSpecials() {
    return GameSetup{.grsse = 8, .blitz = true, .joker = true, .rad = true, .lampe = true, .wanderer = true};
}

// The offer made by place is decided anew when the next stone arrives, since an undo parks the
// stone in hand. It stands only if the stone before was regular, no line was completed and the new
// stone is regular too. Each later case breaks one of these conditions.
TEST(GameNextStone, OffersTheUndoOnlyForARegularStoneAfterARegularStoneThatCompletedNoLine) {
    struct Case {
        const char* what;
        int justSet;  // merkfarbe: the stone drawn before, normally the one just set
        int wr, sr;
        bool specialNext;
        bool offered;
    };
    const Case cases[] = {
        {"regular, no line, regular next", stone::rot, -1, -1, false, true},
        {"the first row completed", stone::rot, 0, -1, false, false},
        {"the last row completed", stone::rot, 9, -1, false, false},
        {"the first column completed", stone::rot, -1, 0, false, false},
        {"a row and a column", stone::rot, 7, 7, false, false},
        {"a special stone just set", stone::Joker, -1, -1, false, false},
        {"a special stone next", stone::rot, -1, -1, true, false},
    };
    for (const Case& c : cases) {
        Game g = holding(stone::rot, 0);
        g.merkfarbe = c.justSet;
        // A special stone leaves no pattern index behind. This has to go along with merkfarbe, as
        // the generator would have left both.
        if (isSpecial(c.justSet)) g.rrr = keinMuster;
        // The indexes go in directly, without findLines. Only -1 means that no line was completed,
        // so 0 withdraws the undo just as 7 or 9 does.
        g.linien = CompletedLines{c.wr, c.sr};
        g.gleich = 10;
        g.setup.blitz = c.specialNext;
        g.undoOffered = !c.offered;
        // Each pair is the bound of a draw and the number it yields. {15, 0} is the roll that
        // brings the Blitz. {6, 1} twice picks a colour and a pattern by index, giving blau with
        // pattern number 2, both different from rot with index 0, so neither is drawn again.
        ScriptedDraw s = c.specialNext ? ScriptedDraw{{15, 0}} : ScriptedDraw{{6, 1}, {6, 1}};
        const NextStone next = nextStone(g, true, s.draw());
        EXPECT_TRUE(s.used()) << c.what;
        EXPECT_EQ(next.drawn, c.specialNext ? stone::Blitz : stone::blau) << c.what;
        EXPECT_EQ(next.game.undoOffered, c.offered) << c.what;
        EXPECT_EQ(next.game.linien.wr, -1) << c.what;
        EXPECT_EQ(next.game.linien.sr, -1) << c.what;
    }
}

// The second argument tells nextStone whether the stone follows one that was set. With false, the
// undo flag passes through as it is, even with a completed row 3 that would otherwise withdraw it.
// The line indexes are reset to -1 all the same.
TEST(GameNextStone, ForASwapItNeitherOffersNorWithdrawsTheUndo) {
    struct Case {
        bool offered;
        int wr;
    };
    for (const Case c : {Case{true, 3}, Case{false, -1}}) {
        Game g = holding(stone::rot, 0);
        g.setup = allSpecials();
        g.gleich = 10;
        g.undoOffered = c.offered;
        g.linien.wr = c.wr;
        ScriptedDraw s{{6, 1}, {6, 1}};  // no special stone for a swap, eligible as they all are
        const NextStone next = nextStone(g, false, s.draw());
        EXPECT_TRUE(s.used());
        EXPECT_EQ(next.game.undoOffered, c.offered);
        EXPECT_EQ(next.game.linien.wr, -1);
    }
}

// Below ten, the script holds no roll for a special stone, so asking for one would not match it.
// At ten the first roll has the bound 10 and brings the Wanderstein, which shows that it is tried
// before the other special stones when all are switched on.
TEST(GameNextStone, TheFirstTenStonesOfAGameAreRegular) {
    for (int gleich = 0; gleich <= 10; ++gleich) {
        Game g = holding(stone::rot, 0);
        g.setup = allSpecials();
        g.gleich = gleich;
        ScriptedDraw s = gleich < 10 ? ScriptedDraw{{6, 1}, {6, 1}} : ScriptedDraw{{10, 0}};
        EXPECT_EQ(nextStone(g, true, s.draw()).drawn, gleich < 10 ? stone::blau : stone::Wanderstein) << gleich;
        EXPECT_TRUE(s.used()) << gleich;
    }
    Game afterSpecial = holding(stone::rot, 0);
    afterSpecial.setup = allSpecials();
    afterSpecial.gleich = 10;
    // Without a pattern index in rrr the stone before counts as special. This alone suppresses the
    // rolls, although ten stones are set and all the switches are on.
    afterSpecial.rrr = keinMuster;
    ScriptedDraw s{{6, 1}, {6, 1}};
    EXPECT_EQ(nextStone(afterSpecial, true, s.draw()).drawn, stone::blau) << "no special after a special";
}

// In the first case colour 0 is rot, the colour before, so it is drawn again and 5 gives braun;
// then pattern 0 is refused and 5 gives number 6. The second case mirrors this from the other end
// of the range. In the third a Joker came before, so rot is accepted at once, but index 2 is still
// refused as the last regular pattern and 3 gives number 4.
TEST(GameNextStone, ARegularStoneDiffersInColourFromTheStoneBeforeAndInPatternFromTheRegularBefore) {
    struct Case {
        int merkfarbe, merkwert;
        bool afterSpecial;
        ScriptedDraw script;
        aos wert;
    };
    // Not const, because drawing uses up the script stored in the case.
    Case cases[] = {
        {stone::rot, 0, false, {{6, 0}, {6, 5}, {6, 0}, {6, 5}}, hand(stone::braun, 6)},
        {stone::braun, 5, false, {{6, 5}, {6, 0}, {6, 5}, {6, 0}}, hand(stone::rot, 1)},
        {stone::Joker, 2, true, {{6, 0}, {6, 2}, {6, 3}}, hand(stone::rot, 4)},
    };
    for (Case& c : cases) {
        // The hand shows gruen with index 1 while the memory fields are set to other values. The
        // refusals in the scripts match the memory, so it is the memory and not the hand that a
        // new stone is compared with.
        Game g = holding(stone::gruen, 1);
        g.merkfarbe = c.merkfarbe;
        g.merkwert = c.merkwert;
        if (c.afterSpecial) g.rrr = keinMuster;
        const NextStone next = nextStone(g, true, c.script.draw());
        EXPECT_TRUE(c.script.used()) << c.merkfarbe;
        EXPECT_EQ(next.game.wert, c.wert) << c.merkfarbe;
        EXPECT_EQ(next.drawn, c.wert[0]);
        EXPECT_EQ(next.game.merkfarbe, c.wert[0]);
        EXPECT_EQ(next.game.rrr, c.wert[1] - 1);
        EXPECT_EQ(next.game.merkwert, c.wert[1] - 1);
    }
}

// The member pointer switches on one kind of special stone at a time. Note the pairing: the switch
// joker brings the Zeitjoker, and rad brings the Joker. A single roll is scripted, so switches
// that are off must not use up a draw, and after a hit neither colour nor pattern is drawn.
TEST(GameNextStone, EachSpecialStoneComesWithItsBookkeepingAndKeepsThePatternBefore) {
    struct Case {
        bool GameSetup::*on;
        int bound, code;
        int z90, f90, welches;
    };
    const Case cases[] = {
        {&GameSetup::wanderer, 10, stone::Wanderstein, 0, 17, 1},
        {&GameSetup::blitz, 15, stone::Blitz, 0, 17, 1},
        {&GameSetup::lampe, 20, stone::Warnlampe, 0, 17, 1},
        {&GameSetup::joker, 12, stone::Zeitjoker, zeitjokerSekunden, ersteZerfallsstufe, 1},
        {&GameSetup::rad, 13, stone::Joker, 0, 17, 2},
    };
    for (const Case& c : cases) {
        Game g = holding(stone::rot, 3);
        g.setup.*c.on = true;
        g.gleich = 10;
        // These values tell a reset from a field left alone. Only the Zeitjoker may replace 0 and
        // 17 with its own start values, and only the Joker may raise welches from 1 to 2.
        g.zeitjoker.z90 = 0;
        g.zeitjoker.f90 = 17;
        g.jokers.welches = 1;
        ScriptedDraw s{{c.bound, 0}};
        const NextStone next = nextStone(g, true, s.draw());
        EXPECT_TRUE(s.used()) << c.code;
        EXPECT_EQ(next.drawn, c.code);
        // The special stone takes over the pattern of the stone before it: index 3 becomes number
        // 4 in the hand. merkwert keeps 3, so the next regular stone still has to avoid it.
        EXPECT_EQ(next.game.wert, hand(c.code, 4)) << c.code;
        EXPECT_EQ(next.game.rrr, keinMuster) << c.code;
        EXPECT_EQ(next.game.merkfarbe, c.code) << c.code;
        EXPECT_EQ(next.game.merkwert, 3) << "the last regular pattern is remembered";
        EXPECT_EQ(next.game.zeitjoker.z90, c.z90) << c.code;
        EXPECT_EQ(next.game.zeitjoker.f90, c.f90) << c.code;
        EXPECT_FALSE(next.game.zeitjoker.a90) << "it counts down once it is set";
        EXPECT_EQ(next.game.jokers.welches, c.welches) << c.code;
        EXPECT_FALSE(next.game.undoOffered) << c.code;
    }
}

// undoPossible and undo are asked about the same game and must agree, since one tells whether the
// other will return a value. Of the three states of rcksetzer only normal allows an undo; the
// other two mean that one is already being carried out or that the stone taken back is still in
// hand.
TEST(GameUndo, IsRefusedUnlessAGameRunsItIsOfferedAndNoneIsUnderway) {
    struct Case {
        bool lauf, offered;
        int rcksetzer;
        bool possible;
    };
    for (const Case c : {Case{true, true, rueck::normal, true}, Case{false, true, rueck::normal, false},
                         Case{true, false, rueck::normal, false}, Case{true, true, rueck::zuruecknehmen, false},
                         Case{true, true, rueck::inDerHand, false}}) {
        Game g = afterARegularStone(stone::gruen, 3);
        g.lauf = c.lauf;
        g.undoOffered = c.offered;
        g.rcksetzer = c.rcksetzer;
        ScriptedDraw none{};
        EXPECT_EQ(undoPossible(g), c.possible) << c.lauf << c.offered << c.rcksetzer;
        EXPECT_EQ(undo(g, none.draw()).has_value(), c.possible) << c.lauf << c.offered << c.rcksetzer;
    }
}

// Follows one undo through the real calls instead of setting the fields by hand. The score goes
// 10, 11 after the stone is set, 6 after the undo, and then either 7 when the stone is set again
// or 3 when it is swapped away.
TEST(GameUndo, TakesTheStoneSetLastBackAndBringsTheParkedStoneBackAfterIt) {
    Game g = holding(stone::blau, 1);
    g.punkte = 10;
    const Placed set = place(g, Cell{7, 7});
    ScriptedDraw s{{6, 3}, {6, 3}};
    // findLines has to come before nextStone, which reads the line indexes to decide on the undo
    // and then resets them. The draws give gruen with pattern number 4, different from the blue
    // stone just set.
    const NextStone drawn = nextStone(findLines(set.game), true, s.draw());
    ASSERT_EQ(drawn.game.wert, hand(stone::gruen, 4));
    ASSERT_TRUE(drawn.game.undoOffered);

    // An empty script serves the undo, the return of the parked stone and the swap. None of them
    // may draw at random, because the stone that comes next is already known.
    ScriptedDraw none{};
    const std::optional<NextStone> back = undo(drawn.game, none.draw());
    ASSERT_TRUE(back);
    const Game& u = back->game;
    EXPECT_EQ(back->takenBack, (Cell{7, 7}));
    EXPECT_FALSE(back->restored);
    EXPECT_EQ(back->drawn, stone::leer);
    EXPECT_EQ(u.gitter[7][7], (std::array<std::int8_t, 3>{0, 0, 0}));
    EXPECT_EQ(u.wert, hand(stone::blau, 2));
    EXPECT_EQ(u.rrr, 1);
    EXPECT_EQ(u.rcksetzer, rueck::inDerHand);
    // While the blue stone is back in hand, merkfarbe and merkwert hold the green one. Here they
    // are a parking place and not a memory of the hand, so hand and memory differ until the parked
    // stone returns.
    EXPECT_EQ(u.merkfarbe, stone::gruen) << "the stone in hand waits parked";
    EXPECT_EQ(u.merkwert, 3);
    EXPECT_EQ(u.punkte, 11 - rueckKosten);
    EXPECT_FALSE(u.undoOffered);
    EXPECT_FALSE(undoPossible(u)) << "one undo until the next stone is set";

    // Setting the stone again uses the ordinary path, in a different cell. nextStone sees from
    // rcksetzer that a stone is parked and hands it out, with restored true and drawn left at leer
    // because nothing new was drawn.
    const Placed again = place(u, Cell{0, 0});
    ASSERT_TRUE(again.accepted);
    const NextStone parked = nextStone(findLines(again.game), true, none.draw());
    EXPECT_TRUE(parked.restored);
    EXPECT_EQ(parked.drawn, stone::leer);
    EXPECT_EQ(parked.game.wert, hand(stone::gruen, 4));
    EXPECT_EQ(parked.game.rrr, 3);
    EXPECT_EQ(parked.game.rcksetzer, rueck::normal);
    EXPECT_EQ(parked.game.punkte, 7);
    EXPECT_TRUE(parked.game.undoOffered) << "a regular stone set again, a regular stone in hand";

    // Starts again from u, not from the game after the second placement. The calls return new
    // values and leave u as it was, so both ways of going on from the undo can be tried. A swap
    // here discards the blue stone and brings the parked green one, at the usual price.
    const std::optional<NextStone> swapped = swap(u, 1, none.draw());
    ASSERT_TRUE(swapped) << "undo, then swap";
    EXPECT_TRUE(swapped->restored);
    EXPECT_EQ(swapped->game.wert, hand(stone::gruen, 4));
    EXPECT_EQ(swapped->game.rcksetzer, rueck::normal);
    EXPECT_FALSE(swapped->game.undoOffered);
    EXPECT_EQ(swapped->game.gitter[7][7][kCode], stone::leer) << "the stone taken back is gone";
    EXPECT_EQ(swapped->game.punkte, 6 - tauschKosten);
    EXPECT_TRUE(none.used());
}

// Both corrections start from the same g, so their costs do not add up. At 4 points the undo stops
// at 0 while the cheaper swap leaves 1. Too low a score does not refuse either of them; it only
// limits what is paid.
TEST(GameCorrections, AnUndoCostsFiveAndASwapThreeButTheScoreStaysAtZeroOrAbove) {
    struct Case {
        int punkte, afterUndo, afterSwap;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 0, 0}, Case{3, 0, 0}, Case{4, 0, 1}, Case{5, 0, 2}, Case{6, 1, 3},
                         Case{100, 95, 97}}) {
        Game g = afterARegularStone(stone::gruen, 3);
        g.punkte = c.punkte;
        // The undo gets an empty script and the swap two draws, because only the swap needs a new
        // stone here. Index 1 differs from gruen and from pattern index 3, so nothing is drawn
        // twice.
        ScriptedDraw none{}, fresh{{6, 1}, {6, 1}};
        EXPECT_EQ(undo(g, none.draw())->game.punkte, c.afterUndo) << c.punkte;
        EXPECT_EQ(swap(g, 0, fresh.draw())->game.punkte, c.afterSwap) << c.punkte;
    }
}

// Tags 0 to 2 name the three swaps, and each is used up separately: tag 2 still works after swap 1
// is gone. The tag must be checked against this range before it is used as an index into zur,
// which is why -1 and 3 are among the refusals.
TEST(GameSwap, IsRefusedForASpecialStoneAUsedSwapATagOutOfRangeAndWhenNoGameRuns) {
    struct Case {
        const char* what;
        bool lauf;
        int merkfarbe;
        int tag;
        int used;  // a swap used before, -1 for none
        bool possible;
    };
    const Case cases[] = {
        {"the first", true, stone::rot, 0, -1, true},
        {"the last", true, stone::rot, 2, 1, true},
        {"no game runs", false, stone::rot, 0, -1, false},
        {"a Joker", true, stone::Joker, 0, -1, false},
        {"a Zeitjoker", true, stone::Zeitjoker, 1, -1, false},
        {"a lamp", true, stone::Warnlampe, 2, -1, false},
        {"a Blitz", true, stone::Blitz, 0, -1, false},
        {"the Wanderstein", true, stone::Wanderstein, 0, -1, false},
        {"tag -1", true, stone::rot, -1, -1, false},
        {"tag 3", true, stone::rot, 3, -1, false},
        {"the first used up", true, stone::rot, 0, 0, false},
        {"the last used up", true, stone::rot, 2, 2, false},
    };
    for (const Case& c : cases) {
        Game g = holding(stone::rot, 0);
        g.lauf = c.lauf;
        if (isSpecial(c.merkfarbe)) {
            // Hand, memory and missing pattern are changed together, as they are after a special
            // stone has been drawn.
            g.wert = hand(c.merkfarbe, 1);
            g.merkfarbe = c.merkfarbe;
            g.rrr = keinMuster;
        }
        if (c.used >= 0) g.zur[static_cast<std::size_t>(c.used)] = false;
        EXPECT_EQ(swapPossible(g, c.tag), c.possible) << c.what;
        // A refused swap gets an empty script, so it must be turned down before any number is
        // drawn; otherwise a click without effect would change which stones come later.
        ScriptedDraw s = c.possible ? ScriptedDraw{{6, 1}, {6, 1}} : ScriptedDraw{};
        EXPECT_EQ(swap(g, c.tag, s.draw()).has_value(), c.possible) << c.what;
        EXPECT_TRUE(s.used()) << c.what;
    }
}

TEST(GameSwap, BringsARegularStoneOfAnotherColourAndPatternAndUsesItsSwap) {
    Game g = holding(stone::rot, 0);
    g.setup = allSpecials();
    g.gleich = 10;
    g.punkte = 10;
    // Index 0 is refused twice, once as the colour rot and once as the pattern in hand. The
    // accepted numbers 2 and 4 give hellblau with pattern number 5. There is no roll for a special
    // stone among the four draws, although the game has reached ten stones with every switch on.
    ScriptedDraw s{{6, 0}, {6, 2}, {6, 0}, {6, 4}};
    const std::optional<NextStone> next = swap(g, 1, s.draw());
    ASSERT_TRUE(next);
    EXPECT_TRUE(s.used()) << "a swap never brings a special stone";
    EXPECT_EQ(next->drawn, stone::hellblau);
    EXPECT_EQ(next->game.wert, hand(stone::hellblau, 5));
    EXPECT_EQ(next->game.zur, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(next->game.punkte, 7);
}

// The undo survives a swap only if it was offered before and gesetzt is false. gesetzt is true
// after a special stone and at the start of a new game, where no regular stone is there to take
// back, so then even an existing offer is dropped.
TEST(GameSwap, NeverOffersAnUndoThatWasNotOffered) {
    struct Case {
        bool gesetzt, offered, after;
    };
    for (const Case c :
         {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}, Case{true, false, false}}) {
        Game g = afterARegularStone(stone::rot, 0);
        g.gesetzt = c.gesetzt;
        g.undoOffered = c.offered;
        ScriptedDraw s{{6, 1}, {6, 1}};
        EXPECT_EQ(swap(g, 0, s.draw())->game.undoOffered, c.after) << c.gesetzt << c.offered;
    }
}

// A game in full swing: stones, special stones in play, time and points, swaps used, an undo
// offered, lines found, a decay running.
Game inFullSwing() {
    // Practically every field gets a value unlike that of a new game, so one forgotten in a reset
    // shows up in the lifecycle tests. The entries agree with each other: two Jokers in slots 1
    // and 3 with their cells, and two lamps at indexes 1 and 2.
    Game g = holding(stone::gruen, 2);
    g.setup = allSpecials();
    g.gitter = rules_test::filled(8);
    g.punkte = 77;
    g.zeitablauf = 500;
    g.zur = {false, true, false};
    g.undoOffered = true;
    g.gleich = 10;
    g.linien = CompletedLines{3, 4};
    g.zeitjoker.a90 = true;
    g.zeitjoker.zerfall = true;
    g.jokers.welches = 2;
    g.jokers.welches3 = {false, true, false, true};
    g.jokers.pora = {keineZelle, Cell{1, 1}, keineZelle, Cell{2, 2}};
    g.lampen.anz = 2;
    g.lampen.pola = {keineZelle, Cell{3, 3}, Cell{5, 5}};
    g.wanderstein = WandersteinState{.wada = true, .powag = Cell{6, 6}, .wazahl = 12};
    return g;
}

// freshBoard clears what belongs to one game and takes the new settings, but carries merkfarbe,
// merkwert and rrr over. The first stone of the next game is thereby still compared with the last
// one drawn. It does not start the game: lauf stays false.
TEST(GameLifecycle, AFreshBoardIsEmptyWithThreeSwapsAndTheGeneratorsMemory) {
    const Game before = inFullSwing();
    const GameSetup setup{.grsse = 9, .zeit = 15, .lampe = true};
    const Game g = freshBoard(before, setup);
    EXPECT_EQ(g.setup.grsse, 9);
    EXPECT_EQ(g.setup.zeit, 15);
    EXPECT_EQ(g.gitter, Gitter{});
    EXPECT_FALSE(g.lauf);
    EXPECT_EQ(g.punkte, 0);
    EXPECT_EQ(g.zeitablauf, 0);
    EXPECT_EQ(g.zur, (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(g.undoOffered);
    EXPECT_FALSE(g.zeitjoker.a90);
    EXPECT_EQ(g.merkfarbe, before.merkfarbe);
    EXPECT_EQ(g.merkwert, before.merkwert);
    EXPECT_EQ(g.rrr, before.rrr);
}

TEST(GameLifecycle, ANewGameStartsAfreshWithARegularStoneOfAnotherColourThanTheLastDrawn) {
    const Game before = inFullSwing();
    // gruen was drawn last, with pattern index 2: both are drawn again and passed over.
    ScriptedDraw s{{6, 3}, {6, 0}, {6, 2}, {6, 5}};
    const NextStone first = newGame(before, allSpecials(), s.draw());
    EXPECT_TRUE(s.used()) << "the first stone is regular, whatever the settings";
    const Game& g = first.game;
    EXPECT_EQ(g.wert, hand(stone::rot, 6));
    EXPECT_TRUE(g.lauf);
    // With gesetzt true, a swap of this first stone cannot offer an undo while the board is still
    // empty.
    EXPECT_TRUE(g.gesetzt);
    EXPECT_FALSE(g.undoOffered);
    EXPECT_EQ(g.gitter, Gitter{});
    EXPECT_EQ(g.punkte, 0);
    EXPECT_EQ(g.zeitablauf, 0);
    // The count starts again at zero, so the next game also has its ten regular stones before a
    // special one can be drawn.
    EXPECT_EQ(g.gleich, 0);
    EXPECT_EQ(g.linien.wr, -1);
    EXPECT_EQ(g.linien.sr, -1);
    EXPECT_FALSE(g.zeitjoker.a90);
    EXPECT_EQ(g.jokers.welches, 0);
    EXPECT_EQ(g.jokers.welches3, (std::array<bool, 4>{}));
    EXPECT_EQ(g.jokers.pora, (std::array<Cell, 4>{keineZelle, keineZelle, keineZelle, keineZelle}));
    EXPECT_EQ(g.lampen.anz, 0);
    EXPECT_EQ(g.lampen.pola, (std::array<Cell, 3>{keineZelle, keineZelle, keineZelle}));
    EXPECT_FALSE(g.wanderstein.wada);
    EXPECT_EQ(g.wanderstein.wazahl, 0);
}

// The parked stone outlives the end of the game. endGame must leave rcksetzer and the memory
// alone, and newGame then hands out gruen number 4 without a draw and sets the state back to
// normal. If the state were carried on, undo would stay refused.
TEST(GameLifecycle, AGameEndedWithAStoneTakenBackStartsTheNextWithTheParkedStone) {
    Game before = afterARegularStone(stone::gruen, 3);
    // The temporary script lives until the end of the whole expression, so it is still there while
    // undo runs. It is empty, as an undo draws nothing.
    before = undo(before, ScriptedDraw{}.draw())->game;
    before = endGame(before);
    ScriptedDraw none{};
    const NextStone first = newGame(before, allSpecials(), none.draw());
    EXPECT_TRUE(first.restored);
    EXPECT_EQ(first.game.wert, hand(stone::gruen, 4));
    EXPECT_EQ(first.game.rcksetzer, rueck::normal);
    EXPECT_FALSE(first.game.undoOffered);
}

// endGame stops play and resets only the swaps and the undo offer, so score, time and board can
// still be shown. abandon differs in that it also stops a running decay. Neither clears the
// points; after giving up, they vanish with the next freshBoard.
TEST(GameLifecycle, EndingKeepsScoreAndBoardAndRestoresTheSwapsGivingUpEndsTheDecay) {
    const Game before = inFullSwing();
    const Game ended = endGame(before);
    EXPECT_FALSE(ended.lauf);
    EXPECT_EQ(ended.zur, (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(ended.undoOffered);
    EXPECT_EQ(ended.punkte, 77);
    EXPECT_EQ(ended.zeitablauf, 500);
    EXPECT_EQ(ended.gitter, before.gitter);
    EXPECT_TRUE(ended.zeitjoker.zerfall) << "a decay runs out after the end";

    const Game given = abandon(before);
    EXPECT_FALSE(given.lauf);
    EXPECT_FALSE(given.zeitjoker.zerfall);
    const Game next = freshBoard(given, GameSetup{});
    EXPECT_EQ(next.zur, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(next.punkte, 0) << "the points of a game given up are lost";
}

// Seven red stones and the click complete row 7, and the point for the stone takes 30 to 31. The
// game ends after four of the eight positions. sweepFinished and clearLine must still work with
// lauf false and need wr to be kept; together they reach 81 and an empty board, without setting
// the game running again.
TEST(GameLifecycle, AGameEndingDuringASweepKeepsItsScoreAndTheLineUntilTheSweepIsOver) {
    Game g = holding(stone::rot, 0);
    for (int X = 0; X < 7; ++X) put(g.gitter, X, 7, stone::rot, 1);
    g.punkte = 30;
    g = findLines(place(g, Cell{7, 7}).game);
    ASSERT_EQ(g.linien.wr, 7);
    for (int i = 0; i < 4; ++i) g = sweepReaches(g, Line::row, i).game;
    const Game ended = endGame(g);
    EXPECT_FALSE(ended.lauf);
    EXPECT_EQ(ended.punkte, 31);
    EXPECT_EQ(ended.gitter, g.gitter);
    EXPECT_EQ(ended.linien.wr, 7) << "the sweep still knows its line";
    const Game over = clearLine(sweepFinished(ended), Line::row);
    EXPECT_EQ(over.punkte, 81) << "a sweep under way still scores";
    EXPECT_EQ(over.gitter, Gitter{});
    EXPECT_FALSE(over.lauf);
}

}  // namespace

// The road of a click on the board: what refuses it, and what an accepted click does.
#include "board_scenario.h"
#include "staged_game.h"

namespace {

namespace stone = board::stone;

// Everything a click could change.
struct Snapshot {
    // Held by value: a reference would follow the click, and before and after would always agree.
    rules::Game game;
    board::SpecialState specials;
    bool butt, reihe, aktion, gesetzt, steinVisible, rckVisible;
    int punkte;
    // A stopped timer has interval 0, so these eight values reveal a timer that the click started
    // or stopped.
    std::array<int, 8> intervals;
    ui::Picture feld;

    // Reads the window through Form1, so the fixture must have built it first. The values are
    // matched to the members by position; a new member needs its value at the same place in this
    // list.
    static Snapshot take() {
        const TForm1& f = *Form1;
        return Snapshot{game::model(),
                        board::specials(),
                        board::placement().butt,
                        board::lines().reihe,
                        game::state().aktion,
                        game::model().gesetzt,
                        f.stein.visible(),
                        f.rck.visible(),
                        game::model().punkte,
                        {f.Timer1.interval(), f.Timer2.interval(), f.Timer3.interval(), f.Timer4.interval(),
                         f.Timer5.interval(), f.Timer6.interval(), f.Timer7.interval(), f.Timer8.interval()},
                        f.feld.picture()};
    }
};

// The sizes are compared first, so the loops never read a pixel outside the smaller picture. One
// differing pixel is enough for false.
bool samePixels(const ui::Picture& a, const ui::Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) return false;
    return true;
}

// Takes the second snapshot itself, so it has to be called straight after the click. The model is
// compared part by part, which lets a failure name the part; a new part of the game needs a line
// of its own here.
void expectUnchanged(const Snapshot& before, const char* what) {
    const Snapshot after = Snapshot::take();
    EXPECT_EQ(after.game.gitter, before.game.gitter) << what;
    EXPECT_EQ(after.game.wert, before.game.wert) << what;
    EXPECT_EQ(after.game.last, before.game.last) << what;
    EXPECT_EQ(after.game.gleich, before.game.gleich) << what;
    EXPECT_EQ(after.game.rrr, before.game.rrr) << what;
    EXPECT_EQ(after.game.merkfarbe, before.game.merkfarbe) << what;
    EXPECT_EQ(after.game.lampen.anz, before.game.lampen.anz) << what;
    EXPECT_EQ(after.game.jokers.welches3, before.game.jokers.welches3) << what;
    EXPECT_EQ(after.game.zeitjoker.a90, before.game.zeitjoker.a90) << what;
    EXPECT_EQ(after.game.wanderstein.wada, before.game.wanderstein.wada) << what;
    EXPECT_EQ(after.game.undoOffered, before.game.undoOffered) << what;
    EXPECT_EQ(after.specials.blitzRuns, before.specials.blitzRuns) << what;
    EXPECT_EQ(after.butt, before.butt) << what;
    EXPECT_EQ(after.reihe, before.reihe) << what;
    EXPECT_EQ(after.aktion, before.aktion) << what;
    EXPECT_EQ(after.gesetzt, before.gesetzt) << what;
    EXPECT_EQ(after.steinVisible, before.steinVisible) << what;
    EXPECT_EQ(after.rckVisible, before.rckVisible) << what;
    EXPECT_EQ(after.punkte, before.punkte) << what;
    EXPECT_EQ(after.intervals, before.intervals) << what;
    EXPECT_TRUE(samePixels(after.feld, before.feld)) << what;
}

// One click that must be refused. `arrange` prepares the scene after the stone is in hand, and the
// click is given in pixels so that it can also hit the edge beyond the last cell.
struct RefusedCase {
    const char* what;
    int handCode, handPattern;
    std::function<void(BoardScenario&)> arrange;
    int x, y;  // pixel of the click in the board image
    // Stands last with a default, so only the cases about other buttons need to name one.
    ui::MouseButton button = ui::MouseButton::left;
};

// Without this, googletest would show the parameter as raw bytes, which says nothing about the
// case.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedClickTest : public BoardScenario, public ::testing::WithParamInterface<RefusedCase> {};

// A cell starts 3 pixels after a multiple of 53 and is 50 wide, so its middle is at 28: for cell 4
// that is 4 * 53 + 28 = 240.
ui::Point centre(int X, int Y) { return ui::Point{X * 53 + 28, Y * 53 + 28}; }

TEST_P(RefusedClickTest, ChangesNothingAtAll) {
    const RefusedCase& c = GetParam();
    startGame(10, 3);
    // A game in progress: one stone set already, the undo on offer.
    hand(stone::gruen, 2);
    // The corner (0, 9) is far from cell (4, 4), so this stone has no say in whether the tested
    // click fits.
    click(0, 9);
    // Points above 0 make a wrong deduction visible, which a score already at 0 could hide.
    stage([](rules::Game& g) { g.punkte = 7; });
    // The click before has drawn a next stone; it is replaced here by the one of the case.
    hand(c.handCode, c.handPattern);
    // Comes after the first click because some arrangements stop the game or hold the input, and
    // that click would be refused too. The snapshot follows, so that what `arrange` changed does
    // not count as a change by the click.
    c.arrange(*this);
    const Snapshot before = Snapshot::take();
    clickPixel(c.x, c.y, c.button);
    expectUnchanged(before, c.what);
}

// For ten cells the image is 10 * 53 + 3 = 533 pixels wide, so 530 to 532 lie beyond the last
// cell. The Warnlampe stands to the right of, above and below the clicked cell in turn. The last
// case has red with pattern 1 over blue with pattern 6, which share neither colour nor pattern.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RefusedClickTest,
    ::testing::Values(
        RefusedCase{"right button", stone::rot, 1, [](BoardScenario&) {}, centre(4, 4).x, centre(4, 4).y,
                    ui::MouseButton::right},
        RefusedCase{"middle button", stone::rot, 1, [](BoardScenario&) {}, centre(4, 4).x, centre(4, 4).y,
                    ui::MouseButton::middle},
        RefusedCase{"no game running", stone::rot, 1,
                    [](BoardScenario&) { stage([](rules::Game& g) { g.lauf = false; }); }, centre(4, 4).x,
                    centre(4, 4).y},
        RefusedCase{"a line sweep runs", stone::rot, 1, [](BoardScenario&) { board::holdForSweep(true); },
                    centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"another click is processed", stone::rot, 1, [](BoardScenario&) { board::holdForClick(true); },
                    centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"last 3 pixels at the right", stone::rot, 1, [](BoardScenario&) {}, 530, 100},
        RefusedCase{"last pixel at the right", stone::rot, 1, [](BoardScenario&) {}, 532, 100},
        RefusedCase{"last 3 pixels at the bottom", stone::rot, 1, [](BoardScenario&) {}, 100, 531},
        RefusedCase{"occupied cell, same colour in hand", stone::rot, 1,
                    [](BoardScenario& s) { s.put(4, 4, stone::rot, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"occupied cell, Zeitjoker in hand", stone::Zeitjoker, 1,
                    [](BoardScenario& s) { s.put(4, 4, stone::blau, 3); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"occupied cell, Joker in hand", stone::Joker, 1,
                    [](BoardScenario& s) { s.put(4, 4, stone::blau, 3); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"beside a Warnlampe, a stone that would fit", stone::rot, 1,
                    [](BoardScenario& s) { s.put(5, 4, stone::Warnlampe, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"beside a Warnlampe, the Joker", stone::Joker, 1,
                    [](BoardScenario& s) { s.put(4, 3, stone::Warnlampe, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"beside a Warnlampe, the Wanderstein", stone::Wanderstein, 1,
                    [](BoardScenario& s) { s.put(4, 5, stone::Warnlampe, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"Blitz onto a Joker", stone::Blitz, 1, [](BoardScenario& s) { s.put(4, 4, stone::Joker, 1); },
                    centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"Blitz onto a Zeitjoker", stone::Blitz, 1,
                    [](BoardScenario& s) { s.put(4, 4, stone::Zeitjoker, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"Blitz onto a Warnlampe", stone::Blitz, 1,
                    [](BoardScenario& s) { s.put(4, 4, stone::Warnlampe, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"Blitz onto the Wanderstein", stone::Blitz, 1,
                    [](BoardScenario& s) { s.put(4, 4, stone::Wanderstein, 1); }, centre(4, 4).x, centre(4, 4).y},
        RefusedCase{"regular stone that does not fit", stone::rot, 1,
                    [](BoardScenario& s) { s.put(4, 5, stone::blau, 6); }, centre(4, 4).x, centre(4, 4).y}));

class ClickTest : public BoardScenario {};

TEST_F(ClickTest, AcceptedStoneScoresIsWrittenAndCopiedAndTheNextStoneComes) {
    startGame(10, 11);
    hand(stone::rot, 1);
    put(4, 3, stone::blau, 1);  // same pattern: fits
    // The click puts the next stone's picture into form->stein, so the picture of this one is kept
    // beforehand.
    const ui::Picture inHand = form->stein.picture();
    click(5, 3);

    const rules::Game& b = game::model();
    EXPECT_EQ(b.gitter[5][3], (std::array<std::int8_t, 3>{stone::rot, 1, 0}));
    EXPECT_EQ(b.last, (rules::Cell{5, 3}));
    EXPECT_EQ(game::model().punkte, 1);
    // `gleich` goes up by one with each accepted stone.
    EXPECT_EQ(game::model().gleich, 1);
    EXPECT_TRUE(cellShows(5, 3, inHand));
    EXPECT_FALSE(game::model().gesetzt);
    EXPECT_FALSE(game::state().aktion);
    EXPECT_FALSE(board::placement().butt);
    EXPECT_FALSE(board::lines().reihe);
    // The next stone: regular, of another colour and another pattern, and the undo on offer.
    EXPECT_TRUE(form->stein.visible());
    // This is certain for any seed, since the first ten stones of a game are regular.
    EXPECT_TRUE(board::isRegular(b.wert[0]));
    EXPECT_NE(b.wert[0], stone::rot);
    EXPECT_NE(b.wert[1], 1);
    // `rrr` counts patterns from 0 and `wert` from 1.
    EXPECT_EQ(b.wert[1], game::model().rrr + 1);
    EXPECT_TRUE(form->rck.visible());
    EXPECT_TRUE(samePixels(form->rck.picture(), ui::Picture::fromResource("EO")));
    EXPECT_TRUE(samePixels(form->gg1.picture(), ui::Picture::fromResource("GGN")));
    EXPECT_EQ(form->stein.left(), main_window::layout().stelle.x);
    EXPECT_EQ(form->stein.top(), main_window::layout().stelle.y);
}

TEST_F(ClickTest, CornerOfAnEmptyBoardAndEdgePixelsSelectTheirCells) {
    startGame(10, 2);
    hand(stone::rot, 1);
    // Pixel (0, 0) is in the 3 pixel edge before the first cell, and still selects it.
    clickPixel(0, 0);
    EXPECT_EQ(board::code(0, 0), stone::rot);
    hand(stone::rot, 2);
    clickPixel(105, 52);  // the gap before cell (2, 1) still belongs to column 1, row 0
    EXPECT_EQ(board::code(1, 0), stone::rot);
    hand(stone::rot, 3);
    // 529 is 9 * 53 + 52, the last pixel that belongs to column 9 and row 9; from 530 on a click
    // is refused.
    clickPixel(529, 529);
    EXPECT_EQ(board::code(9, 9), stone::rot);
}

TEST_F(ClickTest, BlitzBesideAWarnlampeIsAcceptedScoresNothingAndLeavesABlackCell) {
    startGame(10, 4);
    // Next to a Warnlampe other stones are refused, even the Joker; the Blitz is the exception
    // tested here.
    put(5, 4, stone::Warnlampe, 1);
    // Starting at 7 tells "costs nothing" apart from a deduction that stops at 0.
    stage([](rules::Game& g) { g.punkte = 7; });
    hand(stone::Blitz);
    const std::uint64_t before = clock.now();
    click(4, 4);
    EXPECT_EQ(game::model().punkte, 7);
    EXPECT_EQ(game::model().gitter[4][4], (std::array<std::int8_t, 3>{0, 0, 0}));
    EXPECT_TRUE(cellBlack(4, 4));
    // The animation shows six pictures of 70 ms each, 420 ms together, and the click returns only
    // after it.
    EXPECT_GE(clock.now() - before, 420u) << "the next stone waits for the Blitz animation";
    EXPECT_EQ(form->Timer7.interval(), 0);
    // `gesetzt` stays true after a Blitz, whereas after a regular stone with the undo on offer it
    // is false.
    EXPECT_TRUE(game::model().gesetzt);
    EXPECT_FALSE(form->rck.visible());
    EXPECT_TRUE(board::isRegular(game::model().wert[0]));
}

struct BlitzScore {
    int before, after;
};

class BlitzAwayTest : public BoardScenario, public ::testing::WithParamInterface<BlitzScore> {};

// The stone is laid by put(), which gives no point, so the score after the click comes from the
// staged points and the deduction alone.
TEST_P(BlitzAwayTest, StoneBlitzedAwayCostsFivePointsButNeverBelowZero) {
    startGame(10, 5);
    put(2, 2, stone::braun, 4);
    const int before = GetParam().before;
    stage([&](rules::Game& g) { g.punkte = before; });
    hand(stone::Blitz);
    click(2, 2);
    EXPECT_EQ(game::model().punkte, GetParam().after);
    EXPECT_EQ(board::code(2, 2), stone::leer);
    EXPECT_TRUE(cellBlack(2, 2));
}

// 10 shows the plain deduction, 5 lands exactly on 0, and 4 would give -1 and is held at 0.
INSTANTIATE_TEST_SUITE_P(Scores, BlitzAwayTest,
                         ::testing::Values(BlitzScore{10, 5}, BlitzScore{5, 0}, BlitzScore{4, 0}));

TEST_F(ClickTest, BlitzAnimationShowsLightningAndSkullInTurnThenBlack) {
    startGame(10, 6);
    put(3, 3, stone::rot, 1);
    hand(stone::Blitz);
    std::vector<int> shown;
    // Sample the cell between the animation's ticks: 35, 105, ... ms after the click.
    sampleEvery(shown, 35, 70, 7, [&] {
        // Pictures 30 and 31 are reported by number, black as 0 and anything else as -1, so a
        // wrong picture shows up in the list at its place.
        const int lit = pictureIn(3, 3, {30, 31});
        return lit != -1 ? lit : cellBlack(3, 3) ? 0 : -1;
    });
    click(3, 3);
    // The seventh sample is due at 35 + 6 * 70 = 455 ms, after the 420 ms of the animation, so the
    // click may return before it. The extra time lets the sampler finish while `shown` still
    // exists.
    runFor(200);
    EXPECT_EQ(shown, (std::vector<int>{30, 31, 30, 31, 30, 31, 0}));
}

TEST_F(ClickTest, NoNextStoneAndNoSecondClickWhileTheBlitzAnimationRuns) {
    startGame(10, 7);
    hand(stone::Blitz);
    bool steinDuringAnimation = true;
    int wertDuringAnimation = 0;
    // 200 ms is well inside the 420 ms animation. The probe runs from the loop in which the first
    // click is waiting, so its own click is nested in that one.
    probeAt(200, [&] {
        steinDuringAnimation = form->stein.visible();
        // Both values are read before hand(), which shows the stone and overwrites `wert`.
        wertDuringAnimation = game::model().wert[0];
        hand(stone::rot, 1);  // even with a stone put into the hand, the click is refused
        click(7, 7);
    });
    click(1, 1);
    EXPECT_FALSE(steinDuringAnimation);
    EXPECT_EQ(wertDuringAnimation, stone::Blitz);
    EXPECT_EQ(board::code(7, 7), stone::leer);
    // The last cell set is still that of the Blitz at (1, 1); an accepted second click would have
    // left 7.
    EXPECT_EQ(game::model().last.X, 1);
}

// `expectStarted` gets the model and the window after the click and checks what setting this stone
// must have begun.
struct SpecialCase {
    const char* what;
    int code;
    std::function<void(const rules::Game&, const TForm1&)> expectStarted;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.what; }

class SpecialSetTest : public BoardScenario, public ::testing::WithParamInterface<SpecialCase> {};

// Four neighbours of different colours and patterns surround the cell. A special stone must go in
// all the same, score one point like a regular one, and leave no undo.
TEST_P(SpecialSetTest, SpecialStoneGoesIntoAnyFreeCellWhateverItsNeighbours) {
    const SpecialCase& c = GetParam();
    startGame(10, 8);
    put(3, 4, stone::rot, 1);
    put(5, 4, stone::blau, 2);
    put(4, 3, stone::gruen, 3);
    put(4, 5, stone::braun, 4);
    hand(c.code);
    click(4, 4);
    EXPECT_EQ(board::code(4, 4), c.code) << c.what;
    EXPECT_EQ(game::model().punkte, 1);
    EXPECT_TRUE(game::model().gesetzt);
    EXPECT_FALSE(form->rck.visible()) << "no undo after a special stone";
    c.expectStarted(game::model(), *form);
}

// Stands at namespace scope so that the lambdas below can use it without capturing anything.
const ui::Point P44 = board::zellpunkt(4, 4);

INSTANTIATE_TEST_SUITE_P(Stones, SpecialSetTest,
                         ::testing::Values(SpecialCase{"Joker", stone::Joker,
                                                       [](const rules::Game& g, const TForm1& f) {
                                                           // Cell and slot point at each other: the cell stores
                                                           // slot number 1, and `pora[1]` holds the cell.
                                                           // Clearing a Joker depends on both to free the right
                                                           // slot.
                                                           EXPECT_EQ(g.gitter[4][4][board::kJoker], 1);
                                                           EXPECT_TRUE(g.jokers.welches3[1]);
                                                           EXPECT_EQ(g.jokers.pora[1], (rules::Cell{4, 4}));
                                                           EXPECT_EQ(f.Timer4.interval(), 75);
                                                       }},
                                           SpecialCase{"Zeitjoker", stone::Zeitjoker,
                                                       [](const rules::Game& g, const TForm1& f) {
                                                           EXPECT_TRUE(g.zeitjoker.a90);
                                                           EXPECT_EQ(g.zeitjoker.p900, (rules::Cell{4, 4}));
                                                           // The label is placed on the form and not in the
                                                           // board image, so the image's own position is added.
                                                           // Cell (4, 4) starts at pixel 215, which puts the
                                                           // label at 225, 227 within the image.
                                                           EXPECT_EQ(f.L90.left(), f.feld.left() + P44.x + 10);
                                                           EXPECT_EQ(f.L90.top(), f.feld.top() + P44.y + 12);
                                                       }},
                                           SpecialCase{"Warnlampe", stone::Warnlampe,
                                                       [](const rules::Game& g, const TForm1& f) {
                                                           EXPECT_EQ(g.lampen.anz, 1);
                                                           // The lamps are numbered from 1, so the first one is
                                                           // at index 1 and `anz` is also the index of the
                                                           // latest.
                                                           EXPECT_EQ(g.lampen.pola[1], (rules::Cell{4, 4}));
                                                           EXPECT_EQ(f.Timer6.interval(), 750);
                                                       }},
                                           SpecialCase{"Wanderstein", stone::Wanderstein,
                                                       [](const rules::Game& g, const TForm1& f) {
                                                           EXPECT_TRUE(g.wanderstein.wada);
                                                           EXPECT_EQ(g.wanderstein.powag, (rules::Cell{4, 4}));
                                                           EXPECT_EQ(f.Timer8.interval(), 250);
                                                       }}));

TEST_F(ClickTest, FirstTenStonesOfAGameAreRegularWhateverTheSettings) {
    settings::Settings& s = settings::state();
    // With the special stones switched on, only the rule about the first ten stones can keep them
    // out of the hand.
    s.blitz = s.joker = s.rad = s.lampe = s.wanderer = true;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        startGame(10, seed);
        for (int i = 0; i < 10; ++i) {
            // ASSERT ends the test at once, as the clicks after a special stone would no longer
            // mean what the loop expects. The stone is checked before it is set, so the eleventh,
            // drawn by the tenth click, is not looked at.
            ASSERT_TRUE(board::isRegular(game::model().wert[0])) << "seed " << seed << " stone " << i + 1;
            // Each stone goes into a cell of its own, far enough apart to fit always.
            click((i % 5) * 2, (i / 5) * 2);
            // Proves that the click was accepted; after a refused one the next round would look at
            // the same stone again. The cells are two apart, for example i = 7 goes to (4, 2), so
            // no stone has a direct neighbour.
            ASSERT_EQ(game::model().gleich, i + 1);
        }
    }
}

}  // namespace

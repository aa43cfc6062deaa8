// The score display: five digits from the current strip in the PUNKTE field.
#include "board/board_scenario.h"
#include "game/game_clock.h"
#include "game/score.h"
#include "game/shown_background.h"
#include "staged_game.h"

namespace {

class ScoreTest : public BoardScenario {
public:
    // The five digits the field shows, read back by comparing with the strip's digits.
    std::string shown(const ui::Picture& strip) const {
        std::string text;
        for (int i = 0; i < 5; ++i) {
            char digit = '?';
            for (int d = 0; d <= 9 && digit == '?'; ++d) {
                bool same = true;
                for (int y = 0; y < game::digitHeight && same; ++y)
                    for (int x = 0; x < game::digitWidth && same; ++x)
                        same = piecePixel(form->hig.plate, 809 + 20 * i + x, 313 + y) == strip.pixel(x, 25 * d + y);
                if (same) digit = static_cast<char>('0' + d);
            }
            text += digit;
        }
        return text;
    }
};

struct ScoreCase {
    int punkte;
    const char* digits;
    int kept;
};

class ScoreDigitsTest : public ScoreTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreDigitsTest, ShowsFiveDigitsAndNeverANegativeScore) {
    stage([&](rules::Game& g) { g.punkte = GetParam().punkte; });
    game::mpunkte();
    EXPECT_EQ(shown(game::clock().zs2), GetParam().digits);
    EXPECT_EQ(game::model().punkte, GetParam().kept);
    EXPECT_EQ(game::state().purect, (ui::Rect{809, 313, 909, 338}));
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreDigitsTest,
                         ::testing::Values(ScoreCase{0, "00000", 0}, ScoreCase{57, "00057", 57},
                                           ScoreCase{12345, "12345", 12345}, ScoreCase{123456, "12345", 123456}));

// A loss beyond the score leaves 0 in the game, and the field shows 0: a swap for 3 points at a
// score of 0 would make -3, at a score of 2 it would make -1.
TEST_F(ScoreTest, ALossBeyondTheScoreShowsZero) {
    for (const int before : {0, 2}) {
        SCOPED_TRACE(before);
        startGame(10, 1);
        hand(board::stone::rot, 1);
        stage([&](rules::Game& g) { g.punkte = before; });
        ASSERT_TRUE(game::swap(0));
        game::mpunkte();
        EXPECT_EQ(shown(game::clock().zs2), "00000");
        EXPECT_EQ(game::model().punkte, 0);
    }
}

TEST_F(ScoreTest, RedPhaseDrawsFromTheRedStrip) {
    game::clock().dummy = &game::clock().zs;
    stage([&](rules::Game& g) { g.punkte = 908; });
    game::mpunkte();
    EXPECT_EQ(shown(game::clock().zs), "00908");
}

TEST_F(ScoreTest, EveryAcceptedStoneRedrawsTheScore) {
    startGame(10, 1);
    hand(board::stone::rot, 1);
    click(3, 3);
    EXPECT_EQ(shown(game::clock().zs2), "00001");
}

}  // namespace

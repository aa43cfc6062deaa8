// The score display: five digits from the current strip in the PUNKTE field.
#include "board/board_scenario.h"
#include "game/game_clock.h"
#include "game/score.h"

namespace {

class ScoreTest : public BoardScenario {
public:
    // The five digits the field shows, read back by comparing with the strip's digits.
    std::string shown(const ui::Picture& strip) const {
        std::string text;
        const ui::Picture& hig = form->hig.picture();
        for (int i = 0; i < 5; ++i) {
            char digit = '?';
            for (int d = 0; d <= 9 && digit == '?'; ++d) {
                bool same = true;
                for (int y = 0; y < game::digitHeight && same; ++y)
                    for (int x = 0; x < game::digitWidth && same; ++x)
                        same = hig.pixel(809 + 20 * i + x, 313 + y) == strip.pixel(x, 25 * d + y);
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
    game::state().punkte = GetParam().punkte;
    game::mpunkte();
    EXPECT_EQ(shown(game::clock().zs2), GetParam().digits);
    EXPECT_EQ(game::state().punkte, GetParam().kept);
    EXPECT_EQ(game::state().purect, (ui::Rect{809, 313, 909, 338}));
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreDigitsTest,
                         ::testing::Values(ScoreCase{0, "00000", 0}, ScoreCase{57, "00057", 57},
                                           ScoreCase{12345, "12345", 12345}, ScoreCase{123456, "12345", 123456},
                                           ScoreCase{-3, "00000", 0}, ScoreCase{-1, "00000", 0}));

TEST_F(ScoreTest, RedPhaseDrawsFromTheRedStrip) {
    game::clock().dummy = &game::clock().zs;
    game::state().punkte = 908;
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

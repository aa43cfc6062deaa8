// Many seeded random clicks in games with every special stone on, with undos and swaps between
// them: after every one the board model keeps its invariants.
#include "board_scenario.h"
#include "game/undo_swap.h"
#include "staged_game.h"

#include <random>

namespace {

namespace stone = board::stone;

// The codes that may remain in a cell. The Blitz is left out although the soak test plays it: it
// must never be found lying on the board after a click.
bool storableCode(int c) {
    return c == stone::leer || c == stone::Joker || board::isRegular(c) || c == stone::Zeitjoker ||
           c == stone::Warnlampe || c == stone::Wanderstein;
}

class SoakTest : public BoardScenario {
public:
    // Every invariant of the board model; returns the first one broken, or an empty text.
    std::string broken() const {
        const rules::Game& b = game::model();
        const int g = board::grsse();
        int zeitjoker = 0, lampen = 0, wanderer = 0, joker = 0;
        for (int X = 0; X < board::maxGrsse; ++X) {
            for (int Y = 0; Y < board::maxGrsse; ++Y) {
                const auto& cell = b.gitter[X][Y];
                // The grid array keeps its full size on smaller boards, so every entry past the
                // active size has to stay 0.
                if (X >= g || Y >= g) {
                    if (cell[0] != 0 || cell[1] != 0 || cell[2] != 0) return "a cell outside the board is not 0";
                    continue;
                }
                if (!storableCode(cell[0])) return "a code that never lies in the board";
                // Regular stones need a pattern from 1 to 6; the pattern entry of special stones
                // is not checked.
                if (board::isRegular(cell[0]) && (cell[1] < 1 || cell[1] > 6)) return "a regular stone without pattern";
                // Each comparison adds 0 or 1, giving the totals that are checked against the
                // model's own counters below.
                zeitjoker += cell[0] == stone::Zeitjoker;
                lampen += cell[0] == stone::Warnlampe;
                wanderer += cell[0] == stone::Wanderstein;
                joker += cell[0] == stone::Joker;
            }
        }
        if (zeitjoker > 1) return "two Zeitjoker";
        const rules::ZeitjokerState& z = b.zeitjoker;
        // A Zeitjoker on the board is either counting down, with a90 set, or decaying, with Timer5
        // running. Neither would mean it stays for good.
        if (zeitjoker == 1 && !z.a90 && form->Timer5.interval() == 0) return "a Zeitjoker that is not counting";
        if (z.a90 && board::code(z.p900.X, z.p900.Y) != stone::Zeitjoker)
            return "the Zeitjoker is not where it is thought";
        if (z.zerfall != (form->Timer5.interval() > 0)) return "the Zeitjoker's decay is not as shown";
        if (lampen != b.lampen.anz || b.lampen.anz > 2) return "Warnlampen not as counted";
        const rules::WandersteinState& w = b.wanderstein;
        // The flag and the board must agree both ways: no Wanderstein without wada, and no wada
        // without a Wanderstein.
        if (wanderer > 1 || wanderer != (w.wada ? 1 : 0)) return "Wanderstein not as counted";
        if (w.wada && board::code(w.powag.X, w.powag.Y) != stone::Wanderstein)
            return "the Wanderstein is not where it is thought";
        const rules::JokerState& j = b.jokers;
        // Wheel slots are numbered from 1, so index 0 is left out of the sum.
        const int slots = j.welches3[1] + j.welches3[2] + j.welches3[3];
        if (slots != joker) return "Joker wheel slots not as the Jokers on the board";
        const int inHand = b.wert[0] == stone::Joker ? 1 : 0;
        // A Joker counts as in play from the moment it is drawn. Two on the board and one in hand
        // make 3, the limit.
        if (j.welches != joker + inHand || j.welches > 3) return "Jokers in play not as counted";
        if (form->rck.visible() != b.undoOffered) return "the undo button does not show what the game offers";
        if (!(board::isSpecial(b.wert[0]) || board::isRegular(b.wert[0]))) return "no stone in hand";
        if (board::isRegular(b.wert[0]) && (b.wert[1] < 1 || b.wert[1] > 6))
            return "a regular stone in hand without pattern";
        // Run after a click has returned, so none of the flags that mark work in progress may
        // still be set.
        if (board::placement().butt || game::state().aktion || board::lines().reihe) return "the click is not over";
        if (game::model().punkte < 0) return "negative score";
        return "";
    }
};

TEST_F(SoakTest, TenThousandRandomClicksWithUndosAndSwapsKeepTheBoardModelWhole) {
    settings::Settings& s = settings::state();
    // Every kind must be on, or the check at the end that each was set at least once could not
    // pass.
    s.blitz = s.joker = s.rad = s.lampe = s.wanderer = true;
    // The clicks have a generator of their own with a fixed seed, so they take no numbers from the
    // game's generator and a failure can be repeated.
    std::mt19937 clicks(4711);
    int accepted = 0;
    // Indexed by stone code, with room for codes 0 to 40.
    std::array<int, 41> seen{};
    for (int game = 0; game < 50; ++game) {
        // Cycles through the sizes 8, 9 and 10, so games 0 and 3 are both played on a board of 8.
        const int size = 8 + game % 3;
        startGame(size, 1000 + game);
        const int W = size * board::mmm + board::cellOffset;
        for (int i = 0; i < 200; ++i) {
            // A change in this sum is taken as the sign of an accepted click. The code is read
            // beforehand too, because an accepted click puts a new stone in hand.
            const int before = game::model().gleich + game::model().punkte;
            const int code = game::model().wert[0];
            clickPixel(static_cast<int>(clicks() % W), static_cast<int>(clicks() % W),
                       clicks() % 20 == 0 ? ui::MouseButton::right : ui::MouseButton::left);
            if (game::model().gleich + game::model().punkte != before) {
                ++accepted;
                ++seen[code];
            }
            // A game second passes now and then, so Zeitjoker run out.
            if (i % 3 == 0) board::showCountdown(game::gameSecond());
            // Now and then the player takes the last stone back or swaps the one in hand.
            const unsigned correction = clicks() % 10;
            if (correction == 0 && form->rck.visible()) {
                game::rckMouseDown(ui::MouseButton::left, ui::shiftNone, 30, 10);
                game::rckMouseUp(ui::MouseButton::left, ui::shiftNone, 30, 10);
            } else if (correction == 1) {
                ui::Image* fields[] = {&form->gg1, &form->gg2, &form->gg3};
                game::gg1Click(fields[clicks() % 3]);
            }
            const std::string fault = broken();
            // Stops at the first broken state, since later clicks would only build on it. The
            // message names the game and click to go back to.
            ASSERT_EQ(fault, "") << "game " << game << ", click " << i;
        }
    }
    // Guards against a run that passes because hardly any click did something: at least a fifth of
    // the 10000 has to count.
    EXPECT_GT(accepted, 2000);
    for (int c : {stone::Joker, stone::Zeitjoker, stone::Warnlampe, stone::Blitz, stone::Wanderstein})
        EXPECT_GT(seen[c], 0) << "no " << c << " was ever set";
}

}  // namespace

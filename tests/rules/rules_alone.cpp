// The rules as a program of their own: it links zelmo_rules and nothing else of the game.
#include "rules/grade.h"
#include "rules/line_finder.h"
#include "rules/placement_rule.h"
#include "rules/ranking.h"

int main() {
    rules::Gitter board{};
    for (int X = 0; X < 8; ++X) board[X][7] = {rules::stone::rot, 1, 0};  // the last row of an 8 board, full
    const bool fits = rules::frei(board, 8, 7, 6, rules::aos{rules::stone::rot, 2});
    const bool lineFound = rules::vollLines(board, 8).wr == 7;
    const bool hardest = rules::keitFor(20, 8, rules::schwFor(rules::GradeSwitches{.lampe = true})) == 15;
    const bool ranked = rules::einordnen({900, 800, 700, 0, 0, 0, 0, 0, 0, 0}, 800) == 2;
    return fits && lineFound && hardest && ranked ? 0 : 1;
}

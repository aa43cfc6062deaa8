/*
 * Decides whether a stone may go into a cell: refusedAt weighs the target cell and the lamps
 * beside it, and only for a regular stone does frei put each neighbour to passt.
 */
#include "rules/placement_rule.h"

namespace rules {

bool passt(const Gitter& gitter, int X, int Y, const aos& st) {
    const auto& n = gitter[X][Y];
    return n[kCode] == st[0] || n[kMuster] == st[1] || fitsEveryStone(n[kCode]);
}

bool frei(const Gitter& gitter, int grsse, int X, int Y, const aos& st) {
    const int last = grsse - 1;
    // The edge test comes first, so passt never indexes outside the board.
    const bool above = Y == 0 || passt(gitter, X, Y - 1, st);
    const bool below = Y == last || passt(gitter, X, Y + 1, st);
    const bool left = X == 0 || passt(gitter, X - 1, Y, st);
    const bool right = X == last || passt(gitter, X + 1, Y, st);
    return above && below && left && right;
}

bool beilp(const Gitter& gitter, int grsse, int X, int Y) {
    const int last = grsse - 1;
    auto lamp = [&](int x, int y) { return forbidsNeighbours(gitter[x][y][kCode]); };
    return (X > 0 && lamp(X - 1, Y)) || (X < last && lamp(X + 1, Y)) || (Y > 0 && lamp(X, Y - 1)) ||
           (Y < last && lamp(X, Y + 1));
}

bool refusedAt(const Gitter& gitter, int grsse, int X, int Y, const aos& wert) {
    const int target = gitter[X][Y][kCode];
    // The Blitz passes here even on a taken cell, so the next test must still stop it on a board
    // special.
    if ((target > 0 || beilp(gitter, grsse, X, Y)) && wert[0] != stone::Blitz) return true;
    if (isBoardSpecial(target)) return true;
    return !isSpecial(wert[0]) && !frei(gitter, grsse, X, Y, wert);
}

}  // namespace rules

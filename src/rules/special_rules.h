#pragma once
// What the special stones may do on the board: where the Wanderstein steps (board::schritt) and what
// a Blitz costs (board::feldMouseDown).
#include <optional>

#include "rules/board_model.h"

namespace rules {

// Empty cells and regular stones on the board are open to the Wanderstein; the other special
// stones and the world beyond the edge are not.
bool offenFuerWanderstein(const Gitter& gitter, int grsse, Cell c);

// The cell the Wanderstein standing on `from` steps onto for the random draw richtung (0..3), which
// picks the three directions it tries and their order; none when all three are closed.
std::optional<Cell> schrittZiel(const Gitter& gitter, int grsse, Cell from, int richtung);

// Points the Blitz takes back when it hits a cell: the point of the placement itself, and five
// more for a stone it destroys.
constexpr int blitzKosten(int target) { return target == stone::leer ? 1 : 6; }

}  // namespace rules

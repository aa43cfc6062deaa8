/*
 * Picks the Wanderstein's next cell: a draw selects a row of directions, and the first open
 * neighbour in it wins.
 */
#include "rules/special_rules.h"

namespace rules {

namespace {

enum class Richtung { nachoben, nachunten, nachrechts, nachlinks };

// Each row leaves out one direction: row 0 never goes right, so a stone open only to the right
// stays put on draw 0.
constexpr Richtung versuche[4][3] = {
    {Richtung::nachoben, Richtung::nachlinks, Richtung::nachunten},
    {Richtung::nachunten, Richtung::nachrechts, Richtung::nachoben},
    {Richtung::nachrechts, Richtung::nachlinks, Richtung::nachunten},
    {Richtung::nachlinks, Richtung::nachrechts, Richtung::nachoben},
};

Cell neighbour(Cell c, Richtung r) {
    switch (r) {
    case Richtung::nachoben: return Cell{c.X, c.Y - 1};
    case Richtung::nachunten: return Cell{c.X, c.Y + 1};
    case Richtung::nachrechts: return Cell{c.X + 1, c.Y};
    case Richtung::nachlinks: return Cell{c.X - 1, c.Y};
    }
    return c;
}

}  // namespace

bool offenFuerWanderstein(const Gitter& gitter, int grsse, Cell c) {
    // The bounds test comes first, since the grid must not be indexed beyond the edge.
    return inside(grsse, c) && !barsWanderstein(gitter[c.X][c.Y][kCode]);
}

std::optional<Cell> schrittZiel(const Gitter& gitter, int grsse, Cell from, int richtung) {
    for (Richtung r : versuche[richtung]) {
        const Cell next = neighbour(from, r);
        if (offenFuerWanderstein(gitter, grsse, next)) return next;
    }
    return std::nullopt;
}

}  // namespace rules

#pragma once
// The rule of placement: where the stone in hand may be set. The click handler (board::feldMouseDown)
// asks refusedAt before it sets anything.
#include "rules/board_model.h"

namespace rules {

// Whether the neighbour in cell (X, Y) lets stone st lie beside it: it matches in colour or in
// pattern, or lets every stone lie beside it.
bool passt(const Gitter& gitter, int X, int Y, const aos& st);
// Whether stone st fits into cell (X, Y) by its four neighbours; the board's edge passes.
bool frei(const Gitter& gitter, int grsse, int X, int Y, const aos& st);
// Whether a neighbour of cell (X, Y) is a Warnlampe.
bool beilp(const Gitter& gitter, int grsse, int X, int Y);
// Whether a click on cell (X, Y) with stone wert in hand is refused: a taken cell or one beside a
// Warnlampe takes only the Blitz, a special stone on the board takes nothing, and a regular stone
// must fit its neighbours.
bool refusedAt(const Gitter& gitter, int grsse, int X, int Y, const aos& wert);

}  // namespace rules

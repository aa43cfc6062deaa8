#include "rules/game.h"
#include "rules/placement_rule.h"
#include "rules/special_rules.h"

namespace rules {

namespace {

// Claims the lowest free Joker slot 1..3, or -1 when all are in use.
int welchesfrei(Game& g) {
    for (int slot = 1; slot <= 3; ++slot) {
        if (!g.jokers.welches3[slot]) {
            g.jokers.welches3[slot] = true;
            return slot;
        }
    }
    return -1;
}

// The life a special stone leads on the board starts the moment it is set.
void startSpecialStone(Placed& p, Cell c) {
    Game& g = p.game;
    switch (p.stone) {
    case stone::Wanderstein:
        g.wanderstein.wada = true;
        g.wanderstein.powag = c;
        break;
    case stone::Warnlampe:
        ++g.lampen.anz;
        g.lampen.pola[static_cast<std::size_t>(g.lampen.anz)] = c;
        break;
    case stone::Zeitjoker:
        g.zeitjoker.p900 = c;
        g.zeitjoker.a90 = true;
        break;
    case stone::Joker:
        p.jokerSlot = welchesfrei(g);
        g.gitter[c.X][c.Y][kJoker] = 1;
        if (p.jokerSlot > 0) g.jokers.pora[static_cast<std::size_t>(p.jokerSlot)] = c;
        break;
    default: break;
    }
}

}  // namespace

Placed place(const Game& before, Cell c) {
    if (!before.lauf || !inside(before.setup.grsse, c) ||
        refusedAt(before.gitter, before.setup.grsse, c.X, c.Y, before.wert))
        return Placed{.game = before};
    Placed p{.game = before, .accepted = true, .stone = before.wert[0]};
    Game& g = p.game;
    const int target = g.gitter[c.X][c.Y][kCode];
    const bool regular = !isSpecial(p.stone);
    g.last = c;
    g.gesetzt = !regular;
    if (g.gleich < 10) ++g.gleich;
    // Until the next stone is drawn the undo is offered for a regular stone only.
    g.undoOffered = regular;
    g.punkte = withPoints(g.punkte, steinPunkte);
    p.blitz = p.stone == stone::Blitz;
    if (p.blitz) {
        // The Blitz clears the cell it hits; a stone blitzed away costs 5 points, an empty cell nothing.
        g.punkte = withPoints(g.punkte, -blitzKosten(target));
        g.gitter[c.X][c.Y] = {0, 0, 0};
    } else {
        g.gitter[c.X][c.Y][kCode] = g.wert[0];
        g.gitter[c.X][c.Y][kMuster] = g.wert[1];
    }
    startSpecialStone(p, c);
    return p;
}

Game findLines(const Game& g) {
    Game checked = g;
    checked.linien = vollLines(g.gitter, g.setup.grsse);
    // No undo for a placement that completed a line.
    if (checked.linien.wr >= 0 || checked.linien.sr >= 0) checked.undoOffered = false;
    return checked;
}

Cell lineCell(const Game& g, Line line, int i) {
    return line == Line::row ? Cell{i, g.linien.wr} : Cell{g.linien.sr, i};
}

JokersSwept sweepReaches(const Game& g, Line line, int i) {
    JokersSwept swept{.game = g};
    JokerState& j = swept.game.jokers;
    const Cell here = lineCell(g, line, i);
    for (int k = 1; k <= 3; ++k) {
        if (!j.welches3[k] || !(j.pora[k] == here)) continue;
        j.welches3[k] = false;
        --j.welches;
        ++swept.freed;
    }
    swept.lastJokerGone = swept.freed > 0 && j.welches == 0;
    return swept;
}

Game sweepFinished(const Game& g) {
    Game scored = g;
    scored.punkte = withPoints(scored.punkte, linienPunkte);
    return scored;
}

Game clearLine(const Game& g, Line line) {
    Game cleared = g;
    for (int i = 0; i < g.setup.grsse; ++i) {
        const Cell c = lineCell(g, line, i);
        auto& cell = cleared.gitter[c.X][c.Y];
        if (!staysWhenCleared(cell[kCode])) cell = {0, 0, 0};
    }
    return cleared;
}

}  // namespace rules

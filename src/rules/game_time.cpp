#include "rules/game.h"
#include "rules/special_rules.h"

namespace rules {

Second second(const Game& g) {
    Second s{.game = g};
    Game& n = s.game;
    ++n.zeitablauf;
    ZeitjokerState& z = n.zeitjoker;
    if (z.a90) {
        --z.z90;
        s.countdown = true;
        if (z.z90 == 0) {
            z.a90 = false;
            z.zerfall = true;
            s.decayStarts = true;
        }
    }
    s.turnsRed = n.zeitablauf == zeitrot(n);
    s.timeUp = n.zeitablauf == maxzeit(n);
    return s;
}

DecayStep decayStep(const Game& g) {
    DecayStep d{.game = g};
    ZeitjokerState& z = d.game.zeitjoker;
    d.picture = z.f90;
    ++z.f90;
    if (z.f90 > letzteZerfallsstufe) {
        z.zerfall = false;
        d.gone = true;
        // The cell is empty now; its pattern and Joker values are never read for an empty cell.
        if (inside(g.setup.grsse, z.p900)) d.game.gitter[z.p900.X][z.p900.Y][kCode] = stone::leer;
    }
    return d;
}

WandersteinStep wandersteinTick(const Game& g, bool held, const Draw& draw) {
    WandersteinStep w{.game = g};
    Game& n = w.game;
    WandersteinState& ws = n.wanderstein;
    if (held || !n.lauf || !ws.wada) return w;
    ws.wazahl += draw(7);
    if (ws.wazahl <= wandersteinUnruhe) return w;
    ws.wazahl = 0;
    const std::optional<Cell> to = schrittZiel(n.gitter, n.setup.grsse, ws.powag, draw(4));
    if (!to) return w;
    w.from = ws.powag;
    w.to = to;
    n.gitter[ws.powag.X][ws.powag.Y] = {0, 0, 0};
    ws.powag = *to;
    // A regular stone there is destroyed; its pattern number stays, as nothing reads it.
    n.gitter[to->X][to->Y][kCode] = stone::Wanderstein;
    // Stepping onto the stone set last destroys it, so it can no longer be taken back.
    if (n.rcksetzer == rueck::normal && *to == n.last) n.undoOffered = false;
    return w;
}

}  // namespace rules

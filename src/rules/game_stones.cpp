#include "rules/game.h"

namespace rules {

namespace {

SpecialChances chancesFor(const Game& g, bool rk) {
    const GameSetup& s = g.setup;
    return SpecialChances{.rk = rk,
                          .gleich = g.gleich,
                          .rrr = g.rrr,
                          .wanderer = s.wanderer,
                          .blitz = s.blitz,
                          .lampe = s.lampe,
                          .joker = s.joker,
                          .rad = s.rad,
                          .wada = g.wanderstein.wada,
                          .anz = g.lampen.anz,
                          .a90 = g.zeitjoker.a90,
                          .welches = g.jokers.welches};
}

// A stone drawn at random; a special stone has no pattern, and a drawn Zeitjoker or Joker is in
// play from the moment it is in hand.
int zufallsstein(Game& g, bool rk, const Draw& draw) {
    const int special = drawSpecial(chancesFor(g, rk), draw);
    if (special == stone::leer) {
        const RegularStone st = drawRegular(g.merkfarbe, g.merkwert, draw);
        g.wert[0] = static_cast<std::int8_t>(st.colour);
        g.merkfarbe = st.colour;
        g.rrr = st.pattern;
        g.merkwert = st.pattern;
        return st.colour;
    }
    g.wert[0] = static_cast<std::int8_t>(special);
    g.rrr = keinMuster;
    g.merkfarbe = special;
    if (special == stone::Zeitjoker) {
        g.zeitjoker.f90 = ersteZerfallsstufe;
        g.zeitjoker.z90 = zeitjokerSekunden;
    }
    if (special == stone::Joker) ++g.jokers.welches;
    return special;
}

// The stone set last goes back into the hand; the stone that was in hand stays parked in
// merkfarbe and merkwert until the taken-back stone is set again.
Cell takeBack(Game& g) {
    auto& cell = g.gitter[g.last.X][g.last.Y];
    g.rrr = cell[kMuster] - 1;
    g.wert[0] = cell[kCode];
    cell = {0, 0, 0};
    g.rcksetzer = rueck::inDerHand;
    return g.last;
}

void restoreParked(Game& g) {
    g.rrr = g.merkwert;
    g.wert[0] = static_cast<std::int8_t>(g.merkfarbe);
    g.rcksetzer = rueck::normal;
}

}  // namespace

NextStone nextStone(const Game& before, bool rk, const Draw& draw) {
    NextStone next{.game = before};
    Game& g = next.game;
    // No undo after a special stone or after a placement that completed a line. merkfarbe still
    // holds the stone drawn before, which is normally the one just set.
    const bool gs = isSpecial(g.merkfarbe) || g.linien.wr >= 0 || g.linien.sr >= 0;
    if (g.rcksetzer == rueck::zuruecknehmen) {
        next.takenBack = takeBack(g);
    } else if (g.rcksetzer == rueck::inDerHand) {
        restoreParked(g);
        next.restored = true;
    } else {
        next.drawn = zufallsstein(g, rk, draw);
    }
    // A special stone keeps the pattern number of the stone before it; nothing reads it.
    if (g.rrr != keinMuster) g.wert[1] = static_cast<std::int8_t>(g.rrr + 1);
    // A swap neither offers nor withdraws the undo.
    if (rk) g.undoOffered = !isSpecial(g.wert[0]) && !gs;
    g.linien = CompletedLines{};
    return next;
}

bool undoPossible(const Game& g) { return g.lauf && g.undoOffered && g.rcksetzer == rueck::normal; }

std::optional<NextStone> undo(const Game& g, const Draw& draw) {
    if (!undoPossible(g)) return std::nullopt;
    Game taking = g;
    taking.rcksetzer = rueck::zuruecknehmen;
    NextStone next = nextStone(taking, true, draw);
    next.game.punkte = withPoints(next.game.punkte, -rueckKosten);
    next.game.undoOffered = false;
    return next;
}

bool swapPossible(const Game& g, int tag) {
    return g.lauf && !isSpecial(g.merkfarbe) && tag >= 0 && tag < 3 && g.zur[static_cast<std::size_t>(tag)];
}

std::optional<NextStone> swap(const Game& g, int tag, const Draw& draw) {
    if (!swapPossible(g, tag)) return std::nullopt;
    Game swapping = g;
    swapping.zur[static_cast<std::size_t>(tag)] = false;
    NextStone next = nextStone(swapping, false, draw);
    // A swap never offers an undo that was not offered before it.
    next.game.undoOffered = !g.gesetzt && g.undoOffered;
    next.game.punkte = withPoints(next.game.punkte, -tauschKosten);
    return next;
}

}  // namespace rules

#include "rules/game.h"

namespace rules {

namespace {

// Score and clock back to the start, and no Zeitjoker counts down any more.
void teilstellung(Game& g) {
    g.zeitjoker.a90 = false;
    g.punkte = 0;
    g.zeitablauf = 0;
}

// The game no longer runs; the next one starts with three swaps and nothing to take back.
void amende(Game& g) {
    g.lauf = false;
    g.zur = {true, true, true};
    g.undoOffered = false;
}

// No special stone in play: every slot and lamp free, no Wanderstein. The Zeitjoker's countdown
// ends with the score and the clock; its seconds and decay stage are set anew when the next one is
// drawn.
void resetSpecialStones(Game& g) {
    g.wanderstein.wazahl = 0;
    g.wanderstein.wada = false;
    g.lampen.pola.fill(keineZelle);
    g.lampen.anz = 0;
    g.jokers.pora.fill(keineZelle);
    g.jokers.welches3.fill(false);
    g.jokers.welches = 0;
}

}  // namespace

Game freshBoard(const Game& before, const GameSetup& setup) {
    Game g = before;
    g.setup = setup;
    g.gitter = Gitter{};
    teilstellung(g);
    amende(g);
    return g;
}

NextStone newGame(const Game& before, const GameSetup& setup, const Draw& draw) {
    Game g = before;
    g.setup = setup;
    g.lauf = true;
    resetSpecialStones(g);
    g.gesetzt = true;
    teilstellung(g);
    g.gitter = Gitter{};
    // The first ten stones of a game are regular.
    g.gleich = 0;
    NextStone first = nextStone(g, true, draw);
    first.game.undoOffered = false;  // nothing to take back before the first stone is set
    return first;
}

Game endGame(const Game& g) {
    Game ended = g;
    amende(ended);
    return ended;
}

Game abandon(const Game& g) {
    Game given = g;
    given.lauf = false;
    given.zeitjoker.zerfall = false;
    return given;
}

}  // namespace rules

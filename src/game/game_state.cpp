/*
 * Holds one GameState for the whole program and changes it through small setters; a reset assigns
 * a freshly built value, so fields fall back to their initialisers.
 */
#include "game/game_state.h"

namespace game {

namespace {
GameState current;
}

GameState& state() { return current; }
void resetGameState() { current = GameState{}; }

void addPoints(int n) { current.punkte += n; }

void stoneSet(bool special) { current.gesetzt = special; }

void setAktion(bool running) { current.aktion = running; }

void holdDateLine(bool held) { current.nozeit = held; }

void abandonGame() {
    current.lauf = false;
    current.aktion = false;
}

}  // namespace game

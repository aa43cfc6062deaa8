#include "game_state/game_state.h"
#include "platform/run_state.h"

namespace game {

namespace {
platform::RunState<GameState> current;
}

GameState& state() { return *current; }

void addPoints(int n) { current->punkte += n; }

void stoneSet(bool special) { current->gesetzt = special; }

void setAktion(bool running) { current->aktion = running; }

void holdDateLine(bool held) { current->nozeit = held; }

void abandonGame() {
    current->lauf = false;
    current->aktion = false;
}

}  // namespace game

#include "game_state/game_state.h"

#include "game_state/game_model.h"
#include "platform/run_state.h"

namespace game {

namespace {
platform::RunState<GameState> current;
}

GameState& state() { return *current; }

void setAktion(bool running) { current->aktion = running; }

void holdDateLine(bool held) { current->nozeit = held; }

void abandonGame() {
    giveUp();
    current->aktion = false;
}

}  // namespace game

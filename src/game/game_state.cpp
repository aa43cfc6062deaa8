#include "game/game_state.h"

namespace game {

namespace {
GameState current;
}

GameState& state() { return current; }
void resetGameState() { current = GameState{}; }

}  // namespace game

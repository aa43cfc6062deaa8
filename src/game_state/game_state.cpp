/*
 * Keeps the flow's flags in one value, read through a const reference and written one field per
 * setter. abandonGame alone reaches further: it gives up the rules' game, then clears aktion, and
 * leaves warten as it stands.
 */
#include "game_state/game_state.h"

#include "game_state/game_model.h"
#include "platform/run_state.h"

namespace game {

namespace {
platform::RunState<GameState> current;
}

const GameState& state() { return *current; }

void haltClock(bool halted) { current->warten = halted; }

void handlingEnd(bool handling) { current->flag = handling; }

void freshBoard(bool fresh) { current->ganzneu = fresh; }

void placeReached(int rang) { current->rang = rang; }

void scoreFieldAt(ui::Rect r) { current->purect = r; }

void setAktion(bool running) { current->aktion = running; }

void holdDateLine(bool held) { current->nozeit = held; }

void abandonGame() {
    giveUp();
    current->aktion = false;
}

}  // namespace game

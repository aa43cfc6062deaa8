#pragma once
// A position set up by a test: the game in play, changed as the test needs, taken over as it stands.
#include "game_state/game_model.h"
#include "rules/game.h"

template <class Change>
void stage(Change change) {
    rules::Game g = game::model();
    change(g);
    game::resume(g);
}

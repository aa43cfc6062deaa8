/*
 * Sets the pictures of the three swap fields: all through machgrau while akt holds, otherwise one
 * by one from the matching entry of zur.
 */
#include "game/swap_buttons.h"

#include "game/game_controls.h"
#include "game_state/game_model.h"

namespace game {

void nozur(bool akt) {
    if (akt) {
        machgrau();
        return;
    }
    ui::Image* fields[3] = {&GameControls::current().gg1, &GameControls::current().gg2, &GameControls::current().gg3};
    for (int i = 0; i < 3; ++i)
        fields[i]->picture().loadFromResource(model().zur[static_cast<std::size_t>(i)] ? "GGN" : "GRT");
}

}  // namespace game

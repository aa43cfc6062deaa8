#include "game/swap_buttons.h"

#include "game/game_controls.h"
#include "game_state/game_state.h"

namespace game {

void nozur(bool akt) {
    if (akt) {
        machgrau();
        return;
    }
    ui::Image* fields[3] = {&GameControls::current().gg1, &GameControls::current().gg2, &GameControls::current().gg3};
    for (int i = 0; i < 3; ++i) fields[i]->picture().loadFromResource(state().zur[i] ? "GGN" : "GRT");
}

}  // namespace game

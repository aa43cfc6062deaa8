#include "game/swap_buttons.h"

#include "game/game_state.h"
#include "shell/form1.h"

namespace game {

void nozur(bool akt) {
    if (akt) {
        machgrau();
        return;
    }
    ui::Image* fields[3] = {&Form1->gg1, &Form1->gg2, &Form1->gg3};
    for (int i = 0; i < 3; ++i) fields[i]->picture().loadFromResource(state().zur[i] ? "GGN" : "GRT");
}

}  // namespace game

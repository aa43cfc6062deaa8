#include "game/undo_swap.h"

#include "shell/form1.h"

namespace game {

void machgrau() {
    for (ui::Image* field : {&Form1->gg1, &Form1->gg2, &Form1->gg3}) field->picture().loadFromResource("GGR");
}

}  // namespace game

#include "shell/program_state.h"

#include "game/game_clock.h"
#include "settings/settings.h"
#include "shell/window_layout.h"

void resetProgramState() {
    settings::resetState();
    game::resetClockState();
    shell::resetLayout();
}

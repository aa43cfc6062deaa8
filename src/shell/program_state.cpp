#include "shell/program_state.h"

#include "audio/audio_state.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "board/board.h"
#include "game/board_keys.h"
#include "game/game_clock.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/wall_clock.h"
#include "settings/mouse_speed.h"
#include "settings/settings.h"
#include "shell/failure_handler.h"
#include "shell/shutdown.h"
#include "shell/title.h"
#include "shell/window_layout.h"

void resetProgramState() {
    settings::resetState();
    settings::resetMousePort();
    board::resetState();
    bestlist::resetFileState();
    bestlist::resetPanelState();
    game::resetGameState();
    game::resetClockState();
    game::resetWallClockState();
    game::resetKeyboardState();
    game::resetBoardCursorState();
    shell::resetLayout();
    shell::resetTitleState();
    shell::resetFailureState();
    shell::resetMinimiseState();
    audio::resetState();
}

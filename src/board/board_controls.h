#pragma once
// Controls of the board: the board image feld, the stone in hand stein, the blocked-cell tile, the countdown label and the row and column numbers.
#include "shell/main_panels.h"

struct BoardControls {
    BoardControls(ui::Form& window, MainPanels& panels);
};

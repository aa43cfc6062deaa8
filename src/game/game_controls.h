#pragma once
// Controls of the play panel's function bar, hint label, clock and buttons.
#include "shell/main_panels.h"

struct GameControls {
    GameControls(ui::Form& window, MainPanels& panels);
};

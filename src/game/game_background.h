#pragma once
// The play panel's background picture hig, which lies under every other control of the panel.
#include "shell/main_panels.h"

struct GameBackground {
    GameBackground(ui::Form& window, MainPanels& panels);
};

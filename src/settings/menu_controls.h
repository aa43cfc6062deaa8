#pragma once
// Controls of the menu panel.
#include "shell/main_panels.h"

struct MenuControls {
    MenuControls(ui::Form& window, MainPanels& panels);
};

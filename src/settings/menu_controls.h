#pragma once
// Controls of the menu panel.
#include "shell/main_panels.h"

struct MenuControls {
    MenuControls(ui::Form& window, MainPanels& panels);
    ui::Image schwier;  // the difficulty chart, 215 x 110
    ui::Label Label5;   // the grade, on the chart's disc
};

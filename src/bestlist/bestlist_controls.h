#pragma once
// Controls of the best-list panel.
#include "shell/main_panels.h"

struct BestListControls {
    BestListControls(ui::Form& window, MainPanels& panels);
};

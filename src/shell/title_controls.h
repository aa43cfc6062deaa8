#pragma once
// Controls of the title animation and the minimise button.
#include "shell/main_panels.h"

struct TitleControls {
    explicit TitleControls(ui::Form& window, MainPanels& panels);
};

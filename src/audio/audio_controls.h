#pragma once
// Controls of the volume slider and the music button.
#include "shell/main_panels.h"

struct AudioControls {
    AudioControls(ui::Form& window, MainPanels& panels);
};

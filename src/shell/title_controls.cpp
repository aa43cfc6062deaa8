#include "shell/title_controls.h"

TitleControls::TitleControls(ui::Form&, MainPanels&) {}

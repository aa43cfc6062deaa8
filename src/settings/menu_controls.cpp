#include "settings/menu_controls.h"

MenuControls::MenuControls(ui::Form&, MainPanels&) {}

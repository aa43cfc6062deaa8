#include "game/game_controls.h"

GameControls::GameControls(ui::Form&, MainPanels&) {}

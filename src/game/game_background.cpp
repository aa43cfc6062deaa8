#include "game/game_background.h"

GameBackground::GameBackground(ui::Form&, MainPanels&) {}

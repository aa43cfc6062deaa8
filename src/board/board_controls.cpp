#include "board/board_controls.h"

BoardControls::BoardControls(ui::Form&, MainPanels&) {}

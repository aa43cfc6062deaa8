#include "bestlist/bestlist_controls.h"

BestListControls::BestListControls(ui::Form&, MainPanels&) {}

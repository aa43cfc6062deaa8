#pragma once
// The main window's three panels and its eight interval timers, which every subsystem uses.
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

struct MainPanels {
    explicit MainPanels(ui::Form& window);
    ui::Panel Panel1;  // menu
    ui::Panel Panel2;  // play panel
    ui::Panel Panel3;  // best list
    ui::Timer Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8;
};

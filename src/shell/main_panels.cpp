/*
 * Puts the three panels on the window, names them and leaves them all hidden.
 */
#include "shell/main_panels.h"

MainPanels::MainPanels(ui::Form& window) : Panel1(&window), Panel2(&window), Panel3(&window) {
    Panel1.name = "Panel1";
    Panel2.name = "Panel2";
    Panel3.name = "Panel3";
    for (ui::Panel* p : {&Panel1, &Panel2, &Panel3}) p->hide();
}

/*
 * Shows the chosen size and length as pictures, then redraws the grade chart, which depends on
 * both.
 */
#include "settings/menu_display.h"

#include "settings/board_image.h"
#include "settings/grade.h"
#include "settings/settings.h"
#include "shell/form1.h"

namespace settings {

void setgross() {
    const int g = state().grsse;
    // Sizes other than 9 and 10 show X8.
    Form1->grzeig.picture().loadFromResource(g == 9 ? "X9" : g == 10 ? "X10" : "X8");
    mfeld(g);
    makeschwier();
}

void setzeit() {
    const int z = state().zeit;
    Form1->minzeig.picture().loadFromResource(z == 15 ? "MI15" : z == 20 ? "MI20" : "MI10");
    makeschwier();
}

}  // namespace settings

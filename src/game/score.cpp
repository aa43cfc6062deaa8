/*
 * Draws the score as digit pictures and hands the field's rectangle to scoreFieldAt, so the
 * recorded area moves with the layout; 42 is formatted as "00042", its digits 20 pixels apart.
 */
#include "game/score.h"

#include <cstdio>

#include "game/game_clock.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "main_window/window_layout.h"

namespace game {

void mpunkte() {
    char text[16];
    std::snprintf(text, sizeof text, "%.5d", model().punkte);
    const int lft = main_window::layout().lft;
    const int top = main_window::layout().tp - beipunkte;
    scoreFieldAt(ui::Rect{lft + 29, top, lft + 129, main_window::layout().tp - 252});
    // Only the first five digits fit into the field.
    for (int i = 0; i < 5; ++i) drawDigit(lft + 29 + 20 * i, top, digitHeight * (text[i] - '0'));
}

}  // namespace game

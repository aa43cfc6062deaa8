#include "game/game_clock.h"

#include "shell/form1.h"
#include "shell/window_layout.h"

namespace game {

namespace {
ClockState current;
}

ClockState& clock() { return current; }
void resetClockState() { current = ClockState{}; }

void drawDigit(int x, int y, int o) {
    Form1->hig.picture().canvas().copyRect(ui::Rect{x, y, x + digitWidth, y + digitHeight}, *current.dummy,
                                           ui::Rect{0, o, digitWidth, o + digitHeight});
}

// The time digits stand in the MIN and SEK fields of the function bar.
static int timeTop() { return shell::layout().tp - 215; }

void zeitmz(int o) { drawDigit(shell::layout().lft + 29, timeTop(), o); }
void zeitm(int o) { drawDigit(shell::layout().lft + 49, timeTop(), o); }
void zeitsz(int o) { drawDigit(shell::layout().lft + 89, timeTop(), o); }
void zeits(int o) { drawDigit(shell::layout().lft + 109, timeTop(), o); }

void normalDigits() { current.dummy = &current.zs2; }

}  // namespace game

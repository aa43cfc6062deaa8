#include "game/game_clock.h"

#include "audio/sound.h"
#include "board/special_stones.h"
#include "game/game_background.h"
#include "game/game_lifecycle.h"
#include "game/score.h"
#include "game/wall_clock.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "main_window/window_layout.h"
#include "platform/run_state.h"
#include "ui/application.h"

namespace game {

namespace {

platform::RunState<ClockState> current;

// The time digits stand in the MIN and SEK fields of the function bar.
int timeTop() { return main_window::layout().tp - 215; }

// Seconds tens and units first, then the minutes, each by its row in the strip.
void drawTime() {
    const int zeitablauf = model().zeitablauf;
    const int m = zeitablauf / 60, s = zeitablauf % 60;
    zeitsz(digitHeight * (s / 10));
    zeits(digitHeight * (s % 10));
    zeitmz(digitHeight * (m / 10));
    zeitm(digitHeight * (m % 10));
}

}  // namespace

ClockState& clock() { return *current; }

void loadDigitStrips() {
    current->zs2.loadFromResource("ROLLBY");
    current->zs.loadFromResource("ROLLRY");
    current->dummy = &current->zs2;
}

// The digits lie on the function bar's plate, (x, y) in the play panel's coordinates.
void drawDigit(int x, int y, int o) {
    ui::Image& plate = GameBackground::current().hig.plate;
    const int left = x - plate.left(), top = y - plate.top();
    plate.picture().canvas().copyRect(ui::Rect{left, top, left + digitWidth, top + digitHeight}, *current->dummy,
                                      ui::Rect{0, o, digitWidth, o + digitHeight});
}

void zeitmz(int o) { drawDigit(main_window::layout().lft + 29, timeTop(), o); }
void zeitm(int o) { drawDigit(main_window::layout().lft + 49, timeTop(), o); }
void zeitsz(int o) { drawDigit(main_window::layout().lft + 89, timeTop(), o); }
void zeits(int o) { drawDigit(main_window::layout().lft + 109, timeTop(), o); }

void normalDigits() { current->dummy = &current->zs2; }

void Timerzeit() {
    if (ui::app().terminated()) return;
    const rules::Second s = gameSecond();
    board::showCountdown(s);
    // From the turning second on time and score are red.
    if (s.turnsRed) {
        current->dummy = &current->zs;
        mpunkte();
    }
    drawTime();
    if (s.timeUp) {
        audio::sound("zeit");
        MainPanels::current().Timer1.setInterval(2400);  // the best list's header starts blinking after this
        machen(true);
    }
}

void Timer3Timer() {
    wallClockStep();
    if (!state().warten) Timerzeit();
}

}  // namespace game

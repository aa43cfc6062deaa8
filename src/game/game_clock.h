#pragma once
// The game clock as the player sees it: the seconds the game value counts, drawn in the digit
// pictures that the time and the score are drawn with, red in the last half minute.
#include "ui/picture.h"

namespace game {

struct ClockState {
    ui::Picture zs2;                     // digits 0..9 white on blue, 25 pixels each, top to bottom
    ui::Picture zs;                      // the same digits white on red
    const ui::Picture* dummy = nullptr;  // the strip the digits are copied from now: zs2 or zs
};

ClockState& clock();
// Window construction loads the two digit strips; the normal one is in use.
void loadDigitStrips();

// Height of one digit in the strips, and its width.
constexpr int digitHeight = 25;
constexpr int digitWidth = 18;

// Copies the digit at row offset o (25 x digit) of the current strip onto the play panel's
// background with its top-left corner at (x, y).
void drawDigit(int x, int y, int o);

// The four time digits, each by its row offset o in the strip: minutes tens and units, seconds
// tens and units.
void zeitmz(int o);
void zeitm(int o);
void zeitsz(int o);
void zeits(int o);

// From now on the digits come from the normal strip.
void normalDigits();

// One second of game time.
void Timerzeit();
// The tick of the one-second timer.
void Timer3Timer();

}  // namespace game

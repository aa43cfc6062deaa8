#pragma once
// The game clock: the elapsed seconds of the running game, the time limit, the red last half minute,
// and the digit pictures that the time and the score are drawn with.
#include "ui/picture.h"

namespace game {

struct ClockState {
    int zeitablauf = 0;                  // elapsed game seconds of the current game
    int maxzeit = 0;                     // the limit in seconds, fixed when the play panel is opened
    int zeitrot = 0;                     // the second from which time and score are shown in red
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

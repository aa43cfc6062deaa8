#pragma once
// The wall clock at the top of the play panel: three hands drawn into the background once a second
// while the clock is switched on, and the date line that hovering over its face shows.
#include <functional>
#include <string>

#include "ui/geometry.h"

namespace game {

struct TimeOfDay {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// The system's local time of day.
TimeOfDay localTimeOfDay();

struct WallClockState {
    // The end points of the hands as drawn last; the next step erases the hands along them.
    ui::Point second{655, 20};
    ui::Point minute{655, 20};
    ui::Point hour{655, 20};
    // Where the clock reads the time of day from (tests give it a fixed time).
    std::function<TimeOfDay()> now = localTimeOfDay;
};

WallClockState& wallClock();
void resetWallClockState();

// The clock's share of the one-second tick: moves the hands when the second has changed and
// refreshes the date line.
void wallClockStep();
// Writes the date and time into the hint label unless a hint stands there, and keeps the label's
// text ending just left of the clock face.
void zzt();
// The date line's text for a time of day: "dd.mm.yyyy  hh:nn:ss".
std::string dateLine(const TimeOfDay& t);

// The menu's clock switch: toggles the setting and shows its tick or its cross.
void zeiguhr();
// A press of any button on the switch.
void fuhrMouseDown();

}  // namespace game

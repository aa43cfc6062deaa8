#pragma once
// The system's pointer acceleration, in the game's terms: two speed thresholds and an acceleration
// level 0, 1 or 2 (off; double speed above threshold 1; fourfold speed above threshold 2). On X11
// these map onto the server's single threshold and acceleration factor:
//   level 0 -> factor 1; level 1 -> factor 2 above threshold 1; level 2 -> factor 4 above threshold 2.
// Without an X display reading gives {0, 0, 0} and writing does nothing.
namespace platform {

struct MouseParameters {
    int threshold1 = 0;
    int threshold2 = 0;
    int acceleration = 0;
    friend bool operator==(const MouseParameters&, const MouseParameters&) = default;
};

// Reading maps the server's factor back to the nearest level (below 1.5 -> 0, below 3 -> 1, else 2),
// so values the game itself wrote, and the server's usual default (factor 2 above 4), read back exactly.
MouseParameters mouseParameters();

// The change lasts for the X session, which is as far as X11 lets a program persist it.
void setMouseParameters(const MouseParameters& parameters);

}  // namespace platform

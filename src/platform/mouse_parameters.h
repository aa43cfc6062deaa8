#pragma once
// The system's pointer acceleration. The menu speaks of it in the game's terms: two speed
// thresholds and an acceleration level 0, 1 or 2 (off; double speed above threshold 1; fourfold
// speed above threshold 2). On X11 these map onto the server's single threshold and acceleration
// factor:
//   level 0 -> factor 1; level 1 -> factor 2 above threshold 1; level 2 -> factor 4 above threshold 2.
// What the game finds at start is kept as the server's own three values instead, so that any
// acceleration the user had (3/1, 10/3, 1/2, ...) comes back exactly, not as the nearest level.
// Without an X display nothing is read and writing does nothing.
#include <optional>

namespace platform {

struct MouseParameters {
    int threshold1 = 0;
    int threshold2 = 0;
    int acceleration = 0;
    friend bool operator==(const MouseParameters&, const MouseParameters&) = default;
};

// The server's pointer control: acceleration numerator / denominator above threshold pixels.
struct PointerControl {
    int numerator = 1;
    int denominator = 1;
    int threshold = 0;
    friend bool operator==(const PointerControl&, const PointerControl&) = default;
};

// What the server has now; nothing without an X display.
std::optional<PointerControl> pointerControl();
// Gives the server exactly these values. The change lasts for the X session, which is as far as
// X11 lets a program persist it.
void setPointerControl(const PointerControl& control);

// The server's values for a speed step of the menu.
PointerControl pointerControlFor(const MouseParameters& parameters);
// Sets the server to a speed step of the menu.
void setMouseParameters(const MouseParameters& parameters);

}  // namespace platform

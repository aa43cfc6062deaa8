#pragma once
// The menu's mouse speed reaches the system's pointer parameters; the parameters found at start go
// back when the game ends.
#include <functional>

#include "platform/mouse_parameters.h"

namespace settings {

// Where the parameters go: the system's pointer, or whatever a test puts in its place. A speed
// step goes in the game's terms; what was found at start goes back in the system's own.
struct MousePort {
    std::function<void(const platform::MouseParameters&)> set = platform::setMouseParameters;
    std::function<void(const platform::PointerControl&)> restore = platform::setPointerControl;
};
MousePort& mousePort();

// The system's parameters for mouse speed step g (0..6).
void applyMouseSpeed(int g);
// Gives the system back exactly the parameters it had when the game started (mmerk); nothing when
// none were found.
void restoreMouseParameters();

}  // namespace settings

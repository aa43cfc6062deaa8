/*
 * Backs the real clock with SDL's 64-bit tick counter, avoiding the 32-bit wrap after 49 days.
 */
#include "clock.h"

#include <SDL.h>

namespace ui {

std::uint64_t RealClock::now() const { return SDL_GetTicks64(); }

}  // namespace ui

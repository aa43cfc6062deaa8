#pragma once
// Waiting without blocking the game: window events go on being handled while the time passes.
#include <cstdint>

namespace game {

// Lets window events run while the tick count is at most `deadline`, or until the application ends.
void letEventsRunUntil(std::uint64_t deadline);

}  // namespace game

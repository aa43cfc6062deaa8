#pragma once
// The dots of the wall clock's dial, drawn once onto the clock face of the play panel's background.

namespace game {

// Twelve hour dots and four quarter dots around the clock's centre.
void uhr();

}  // namespace game

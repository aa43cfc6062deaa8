#pragma once
// The steps of the program's start: handing over to a copy that runs already, the screen-size
// check, and the loading behind the splash.
#include <memory>
#include <string>

#include "platform/instance_lock.h"
#include "shell/splash.h"

namespace shell {

// The lock only one running copy can hold.
inline const std::string UniqueStr = "{22005981-QNT-211219-A53D-921B41C722F2}";
// The main window's caption, by which a second copy finds the first: a space and a no-break space
// follow the name, so no other window is taken for it.
inline const std::string MyCaption = "ZELMO \u00a0";

// A copy of the game runs already, on `holderDisplay` (empty when it did not say). On this display
// its main window is restored if minimised and brought to the front; nothing happens when no window
// carries the caption (the first copy is still starting up, or shows only its notice). On another
// display there is nothing to bring to the front, and the player is told where the game runs.
void handOver(const std::string& holderDisplay);
// Leaves this copy's display in its lock for the copies that start later.
void tellWhereWeRun(platform::InstanceLock& lock);

// A run without a data file says so once, when the game is on the screen.
void tellIfNoSaving();

// Below 1000 x 720 pixels the game does not fit.
bool screenTooSmall();

// Opens the five music players behind the splash, whose gauge follows them, and closes the splash
// half a second after the last.
void laden(std::unique_ptr<TFormStart> splash);

}  // namespace shell

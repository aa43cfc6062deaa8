#pragma once
// Finding a top-level window of the desktop by its caption and bringing it back to the front; this
// is how a second start of the game hands over to the copy that is already running. Without an X
// display nothing is found and nothing happens.
#include <string>

namespace platform {

using WindowId = unsigned long;  // 0: no window

// The X display this process shows its windows on ($DISPLAY, as ":0"), empty without one.
std::string displayName();
// Two names of one display: the screen number (":0.0") and the local host's name do not matter.
bool sameDisplay(const std::string& a, const std::string& b);

// The first top-level window whose caption (_NET_WM_NAME, else WM_NAME) is exactly `utf8Caption`.
WindowId findWindowByCaption(const std::string& utf8Caption);

// The window is minimised (iconic, or hidden by the window manager).
bool isMinimised(WindowId window);

// Brings a minimised window back to its former size and place.
void restoreWindow(WindowId window);

// Raises the window above the others and asks the window manager to activate it.
void bringToForeground(WindowId window);

}  // namespace platform

#pragma once
// What the window manager and the desktop read from our X11 windows besides what SDL tells them:
// the caption in both encodings, the program's icon, and the dialog role of a window that belongs
// to another. On other video drivers each call does nothing.
#include <SDL.h>

#include <string>

namespace ui {

// _NET_WM_NAME as UTF-8, and the legacy WM_NAME in Latin-1 for the programs that read only that.
void nameWindow(SDL_Window* window, const std::string& utf8Caption);
// _NET_WM_ICON: the embedded program icon in every size it comes in.
void giveProgramIcon(SDL_Window* window);
// A dialog of `owner`: transient for it and of the dialog type, so the window manager keeps it
// above its owner and minimises and restores it with it.
void makeDialogOf(SDL_Window* dialog, SDL_Window* owner);

}  // namespace ui

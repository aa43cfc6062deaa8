#pragma once
// Toolkit internals shared by the forms, their SDL windows and the event loop. Not for game code.
#include <SDL.h>

#include <vector>

#include "form.h"

namespace ui {

// The SDL window behind a form; the window exists only while the form is shown on a display.
struct Form::Native {
    SDL_Window* window = nullptr;
    bool shaped = false;
    // A shaped window opens off the screen and is put in its place once it has its first shape.
    bool placed = false;
    // How often a composed picture reached the window; lets tests see that idle passes present nothing.
    int presents = 0;
};

// The SDL side of a form (form_window.cpp). A hidden form has no window: its buffer, as large as
// the window, is not kept while nothing shows it.
void destroyWindow(Form& form);
// Cuts a colour-keyed form's window to the shape of its composed picture.
void shapeWindow(Form& form, const Picture& picture);
// Shows these areas of the composed picture in the form's window.
void copyToWindow(Form& form, const Picture& picture, const std::vector<Rect>& areas);
// Puts a band composed of the form's `area` (the band's top-left pixel is the area's) into the
// window's buffer; showInWindow then shows it.
void copyBandToWindow(Form& form, const Picture& band, Rect area);
// Shows these areas of the window's buffer on the screen.
void showInWindow(Form& form, const std::vector<Rect>& areas);

// The form whose SDL window has this id, or nullptr.
Form* formOfWindow(Uint32 windowId);
// The innermost form in a modal loop (it alone takes input while it runs), or nullptr.
Form* modalForm();

// Turns one SDL event into the form calls it stands for (sdl_events.cpp).
void dispatchSdlEvent(const SDL_Event& event);
// The classic virtual-key number of an SDL key, 0 for keys the game has no number for.
int virtualKey(SDL_Keycode key);

}  // namespace ui

#pragma once
// The main window's three panels and its eight interval timers, which every subsystem uses.
#include "main_window/window_part.h"
#include "ui/controls.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/timer.h"

// Pointer numbers of the game's own mouse pointers, registered by window construction.
namespace pointer {
constexpr int clickable = 100;  // buttons and everything else that reacts to a click
constexpr int panel = 99;       // menu, best list and the other windows' backgrounds
constexpr int playPanel = 98;   // the play panel and the exit confirmation
}  // namespace pointer

struct MainPanels : main_window::WindowPart<MainPanels> {
    explicit MainPanels(ui::Form& window);
    ui::Form& mainForm;  // the main window itself: its focus, its closing, the owner of its dialogs
    ui::Panel Panel1;    // menu
    ui::Panel Panel2;    // play panel
    ui::Panel Panel3;    // best list
    ui::Timer Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8;
};

// Puts `image` on `parent` under `name`, showing the picture resource `resource`.
void designImage(ui::Image& image, ui::Control& parent, const char* name, const char* resource);
// The same for a picture of a panel that shows late in a run, if at all: loaded when first shown.
void laterImage(ui::Image& image, ui::Control& parent, const char* name, const char* resource, int w, int h);
// After loading, after the title and after a panel closed: the heap freed by then and the pages of
// the embedded resources decoded by then go back to the system.
void releaseFreedMemory();
// Gives back what a panel held while it showed, once it has closed: the pictures of its images
// loaded when shown (they load again when it next shows), the texts rendered for it, and the heap
// and the pages of the program file that these took.
void releasePanel(ui::Control& panel);
// The same for an image that reacts to a click, so it shows the clickable pointer.
void clickableImage(ui::Image& image, ui::Control& parent, const char* name, const char* resource);

// Labels lying on the play panel use this font unless they are given one of their own.
ui::Font playPanelFont();

// The main window while it exists, as the owner of the windows that belong to it; nullptr before.
ui::Form* mainWindowIfBuilt();

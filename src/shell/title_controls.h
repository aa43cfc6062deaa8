#pragma once
// Controls of the shell on the main window: the title with its logo, version plate, stones and hint,
// the surface its letters are written on, the minimise button of the play panel and the help button
// of the menu.
#include "main_window/main_panels.h"

struct TitleControls : main_window::WindowPart<TitleControls> {
    TitleControls(ui::Form& window, MainPanels& panels);
    // The black band of the window that the title's letters are drawn on: the window around it is
    // black already, so the band needs to hold no more than the letters' line.
    ui::Image titleSurface;
    ui::Image Image1;  // the maker's logo, growing from nothing
    ui::Image Image2;  // version plate
    ui::Image Image3;  // four stones
    ui::Label Label3;  // "Bitte eine Maustaste drücken !"
    ui::Image ring;    // minimise button on the play panel
    ui::Image frage;   // help button on the menu
    // The frame of the menu's keys around the control they have reached; it takes no clicks, which
    // go to the control beneath. Last on the menu, so it lies above every control there.
    ui::Image menuFocus;
};

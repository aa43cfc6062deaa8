#pragma once
// Controls of the play panel's function bar, hint label, clock cover and captions. The buttons of the
// function bar are regions of the background picture; these pictures lie over them.
#include "main_window/main_panels.h"

struct GameControls : main_window::WindowPart<GameControls> {
    GameControls(ui::Form& window, MainPanels& panels);
    ui::Image ru;             // over START: pressed look RU, or GRO from the start of a game to its first stone
    ui::Image eu;             // over ENDE: its pressed look, shown only while held
    ui::Image gg1, gg2, gg3;  // the three swap fields: GGN available, GRT used, GGR not possible now
    ui::Image rck;            // over ZURÜCK: EO while the undo is offered, EU while pressed
    ui::Image boardCursor;    // the keyboard's frame over a board cell; the mouse passes through it
    ui::Label Label1;         // hints of the function bar and the date line
    ui::Image nouhr;          // covers the clock face while the wall clock is switched off
    ui::Image grzeig;         // caption of the board size
    ui::Image minzeig;        // caption of the game's length
    // The menu's NEU and ENDE buttons, each with the glowing face that lies on it while hovered.
    ui::Image neu, neu2;
    ui::Image ende, ende2;
    // The menu's wall clock switch: a press anywhere on it toggles the clock; the tick shows while
    // the clock is on, the cross while it is off.
    ui::Image fuhr, haken, nein;
};

// Where the hover faces lie on their buttons.
constexpr ui::Point neuFace{10, 11};
constexpr ui::Point endeFace{9, 10};

// The number of the swap field (0, 1 or 2) that `c` is, -1 for any other control.
int swapTag(const ui::Control* c);

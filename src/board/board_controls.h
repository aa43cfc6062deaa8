#pragma once
// Controls of the board: the board image feld, the stone in hand stein, the blocked-cell tile, the
// countdown label, the row and column numbers, and the pictures the board's animations draw with.
#include <array>

#include "main_window/main_panels.h"

struct BoardControls : main_window::WindowPart<BoardControls> {
    BoardControls(ui::Form& window, MainPanels& panels);
    ui::Image feld;                      // the board: stones are drawn into its picture cell by cell
    ui::Image stein;                     // the stone in hand, 50 x 50, with its pattern painted on
    ui::Image nobild;                    // a blocked empty cell, drawn onto the board after a game
    ui::Label L90;                       // the Zeitjoker's countdown over the stone
    std::array<ui::Label, 10> waagl;     // column numbers 1..10 above the board
    std::array<ui::Label, 10> senkl;     // row numbers 1..10 left of the board
    std::array<ui::Picture, 10> sterne;  // phases of the line sweep; the first five see-through
    ui::Picture stern;                   // the single star of the crossing cell, see-through
    ui::Picture bm;                      // work picture: Zeitjoker decay, Warnlampen, Wanderstein and others
    ui::Picture hlp;                     // second work picture: Blitz and Joker wheels and others
};

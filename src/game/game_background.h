#pragma once
// The play panel's background picture hig, which lies under every other control of the panel, and
// the pieces of the board's frame, which lie on it around the board.
#include "main_window/main_panels.h"

struct GameBackground : main_window::WindowPart<GameBackground> {
    GameBackground(ui::Form& window, MainPanels& panels);
    ui::Image hig;
    // Corners of the board frame, each with its own picture.
    ui::Image lio, reo, liu, reu;
    // Edges of the board frame, tiled to the board's length whenever the board is rebuilt.
    ui::Image ob, un, li, re;
};

// Draws the play panel's background once into hig's 1000 x 720 picture: the tiled texture, the raised
// edge, the name plates, the function bar, the frame of the stone in hand and the clock face with its
// dial; it also fixes the function bar's anchor and the clock geometry that depend on it.
void composeBackground();

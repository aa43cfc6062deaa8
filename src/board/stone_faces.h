#pragma once
// The faces of the regular stones in the palette the player has chosen: the game's own colours, or
// with the colour aid six colours that stay apart under every colour-vision deficiency, in hue and
// in lightness both.
#include "ui/picture.h"

namespace board {

// Loads the picture of stone code `code` into `picture`: a regular stone's colour tile in the chosen
// palette, any other stone its own picture.
void loadStonePicture(ui::Picture& picture, int code);

// Shows the palette now chosen at once: every regular stone on the board and the one in hand are
// painted again, pattern and all.
void showStonePalette();

}  // namespace board

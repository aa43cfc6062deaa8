#pragma once
// The play panel's background as it shows, in the panel's coordinates. It is painted from its pieces;
// the digits lie on the function bar's plate and the hands on the clock face, pictures of their own.
#include "game/game_background.h"

inline ui::Picture shownBackground(PlayBackground& hig) {
    ui::Picture shown(hig.width(), hig.height());
    hig.paint(shown.canvas(), 0, 0);
    return shown;
}

// A pixel of the plate or of the clock face, at (x, y) of the play panel.
inline ui::Color piecePixel(const ui::Image& piece, int x, int y) {
    return piece.picture().pixel(x - piece.left(), y - piece.top());
}

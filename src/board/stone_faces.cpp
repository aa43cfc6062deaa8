#include "board/stone_faces.h"

#include <string>

#include "board/board.h"
#include "board/board_controls.h"
#include "board/stone_painters.h"
#include "game_state/game_model.h"
#include "settings/settings.h"

namespace board {

namespace {

// A regular stone as the hand and the cells show it: the tile, then its pattern painted over it.
void paintRegular(ui::Picture& picture, int code, int pattern) {
    loadStonePicture(picture, code);
    paintPattern(picture.canvas(), pattern);
}

}  // namespace

void loadStonePicture(ui::Picture& picture, int code) {
    // The aid's tiles carry the same numbers after "FH" (Farbhilfe).
    if (isRegular(code) && settings::state().farbhilfe)
        picture.loadFromResource("FH" + std::to_string(code));
    else
        picture.loadFromResource(code);
}

void showStonePalette() {
    const rules::Game& g = game::model();
    ui::Picture& hand = BoardControls::current().stein.picture();
    // The painters draw with the hand's pen, whose width the game start has chosen.
    ui::Picture cell;
    cell.canvas().pen.width = hand.canvas().pen.width;
    for (int X = 0; X < grsse(); ++X)
        for (int Y = 0; Y < grsse(); ++Y) {
            const auto& c = g.gitter[X][Y];
            if (!isRegular(c[kCode])) continue;
            paintRegular(cell, c[kCode], c[kMuster] - 1);
            drawOnBoard(zellpunkt(X, Y), cell);
        }
    if (isRegular(g.wert[0]) && g.rrr != keinMuster) paintRegular(hand, g.wert[0], g.rrr);
}

}  // namespace board

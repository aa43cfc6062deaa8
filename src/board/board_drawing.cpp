#include "board/board_drawing.h"

#include "board/board.h"
#include "board/board_controls.h"
#include "game_state/game_state.h"

namespace board {

namespace {

constexpr ui::Color gesperrtBraun = ui::rgb(51, 34, 0);

ui::Rect cellSquare(int X, int Y) {
    const ui::Point p = zellpunkt(X, Y);
    return ui::Rect{p.x, p.y, p.x + mass, p.y + mass};
}

}  // namespace

void schwarz() {
    // Fill and pen black: every square painted during the game covers its cell exactly.
    ui::Canvas& c = BoardControls::current().feld.picture().canvas();
    c.brush.clear = false;
    c.brush.color = ui::colors::black;
    c.pen.color = ui::colors::black;
    for (int X = 0; X < grsse(); ++X)
        for (int Y = 0; Y < grsse(); ++Y) c.fillRect(cellSquare(X, Y));
}

void gesperrt() {
    BoardControls& f = BoardControls::current();
    ui::Canvas& c = f.feld.picture().canvas();
    c.brush.clear = false;
    c.brush.color = gesperrtBraun;
    for (int X = 0; X < grsse(); ++X) {
        for (int Y = 0; Y < grsse(); ++Y) {
            if (code(X, Y) != stone::leer) continue;
            // A fresh board is plain; after a game its empty cells are crossed out.
            if (game::state().ganzneu)
                c.fillRect(cellSquare(X, Y));
            else
                drawOnBoard(zellpunkt(X, Y), f.nobild.picture());
        }
    }
}

}  // namespace board

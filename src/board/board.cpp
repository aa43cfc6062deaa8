/*
 * Answers the board's size and a cell's stone code, and paints single squares or pictures into
 * feld's picture.
 */
#include "board/board.h"

#include "board/board_controls.h"
#include "game_state/game_model.h"
#include "settings/settings.h"

namespace board {

int grsse() { return settings::state().grsse; }

int code(int X, int Y) { return game::model().gitter[X][Y][kCode]; }

void paintBlack(ui::Point p) {
    ui::Canvas& c = BoardControls::current().feld.picture().canvas();
    c.brush.color = ui::colors::black;
    c.brush.clear = false;
    // Cell (1, 0) starts at x = 56, so this fills up to 106 and leaves the gap before 109.
    c.fillRect(ui::Rect{p.x, p.y, p.x + mass, p.y + mass});
}

void drawOnBoard(ui::Point p, const ui::Picture& picture) {
    BoardControls::current().feld.picture().canvas().draw(p.x, p.y, picture);
}

}  // namespace board

#include "menu/board_image.h"

#include "board/board_controls.h"
#include "board/board_drawing.h"
#include "game/game_background.h"
#include "main_window/main_panels.h"
#include "main_window/window_layout.h"

namespace menu {

namespace {

constexpr int mmm = 53;  // cell pitch
constexpr ui::Color gridColour = ui::rgb(0x66, 0x00, 0x22);
constexpr ui::Color gridMiddle = ui::rgb(0x88, 0x88, 0x22);

// Each grid line is three pixels wide, dark with a lighter middle line.
void drawGrid(ui::Canvas& c, int g, int w) {
    c.pen.width = 1;
    c.brush.clear = true;
    c.pen.color = gridColour;
    c.rectangle(0, 0, w, w);
    c.brush.clear = false;
    c.brush.color = gridColour;
    for (int k = 0; k <= g; ++k) {
        c.fillRect(ui::Rect{mmm * k, 0, mmm * k + 3, w});
        c.fillRect(ui::Rect{0, mmm * k, w, mmm * k + 3});
    }
    c.pen.color = gridMiddle;
    for (int k = 0; k <= g; ++k) {
        c.moveTo(mmm * k + 1, 1);
        c.lineTo(mmm * k + 1, w - 1);
        c.moveTo(1, mmm * k + 1);
        c.lineTo(w - 1, mmm * k + 1);
    }
}

// An edge piece as long as the board less its corners, filled with its tile from one end. The tile
// is repeated until the piece is covered, so no seam of the empty picture stays at the far end.
void tileEdge(ui::Image& edge, const char* tileName, int length, bool horizontal) {
    const ui::Picture tile = ui::Picture::fromResource(tileName);
    ui::Picture& p = edge.picture();
    if (horizontal) {
        p.setSize(length, tile.height());
        for (int x = 0; x < length; x += tile.width()) p.canvas().draw(x, 0, tile);
    } else {
        p.setSize(tile.width(), length);
        for (int y = 0; y < length; y += tile.height()) p.canvas().draw(0, y, tile);
    }
}

}  // namespace

void mfeld(int g) {
    GameBackground& f = GameBackground::current();
    const int w = mmm * g + 3;
    // The picture gets its size before the cells are painted, so that every cell is black.
    BoardControls::current().feld.picture().setSize(w, w);
    board::schwarz();
    BoardControls::current().feld.setPosition((MainPanels::current().Panel2.width() - 220 - w) / 2,
                                              main_window::layout().tp - 454 + 25 * (10 - g));
    drawGrid(BoardControls::current().feld.picture().canvas(), g, w);

    const int l = BoardControls::current().feld.left(), t = BoardControls::current().feld.top(),
              r = BoardControls::current().feld.right(), b = BoardControls::current().feld.bottom();
    f.lio.setPosition(l - 13, t - 13);
    f.liu.setPosition(l - 9, b - 11);
    f.reu.setPosition(r - 16, b - 14);
    f.reo.setPosition(r - 11, t - 9);

    tileEdge(f.un, "UN", w - 20, true);
    f.un.setPosition(f.liu.right(), b);
    tileEdge(f.ob, "OB", w - 20, true);
    f.ob.setPosition(f.lio.right(), t - f.ob.height());
    tileEdge(f.li, "LI", w - 20, false);
    f.li.setPosition(l - f.li.width(), f.lio.bottom());
    tileEdge(f.re, "RE", w - 20, false);
    f.re.setPosition(r, f.reo.bottom());
}

}  // namespace menu

#include "board/board_drawing.h"

#include "audio/sound.h"
#include "bestlist/bestlist_panel.h"
#include "board/board.h"
#include "game/game_state.h"
#include "shell/form1.h"

namespace board {

namespace {

constexpr ui::Color gesperrtBraun = ui::rgb(51, 34, 0);

ui::Rect cellSquare(int X, int Y) {
    const ui::Point p = zellpunkt(X, Y);
    return ui::Rect{p.x, p.y, p.x + mass, p.y + mass};
}

}  // namespace

void schwarz() {
    clearGitter();
    // Fill and pen black: every square painted during the game covers its cell exactly.
    ui::Canvas& c = Form1->feld.picture().canvas();
    c.brush.clear = false;
    c.brush.color = ui::colors::black;
    c.pen.color = ui::colors::black;
    for (int X = 0; X < grsse(); ++X)
        for (int Y = 0; Y < grsse(); ++Y) c.fillRect(cellSquare(X, Y));
}

void gesperrt() {
    TForm1& f = *Form1;
    // The list was only looked at: the board stays as the game left it.
    if (bestlist::takeInformationLook()) return;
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

void p3() {
    TForm1& f = *Form1;
    f.Timer1.setInterval(0);
    audio::stopSound();
    audio::sound("blub");
    const bool nurinfo = bestlist::panel().nurinfo;
    gesperrt();
    f.Panel3.hide();
    f.Image4.hide();
    // After a look at the list during a game, its stone in hand and undo button stay.
    if (!nurinfo) {
        f.rck.hide();
        f.stein.hide();
    }
}

}  // namespace board

/*
 * Puts the board image, the stone in hand, the countdown label and the edge numbers on Panel2,
 * loads the sweep's pictures and gives five shared timers their tick handlers. The edge numbers
 * get their positions later, from makewaag and makesenk.
 */
#include "board/board_controls.h"

#include <cstdio>

#include "board/board.h"
#include "board/placement.h"
#include "board/special_stones.h"

namespace {

// The numbers along the board's edges: 1 to 10, right-aligned in two characters.
void number(ui::Label& label, ui::Panel& play, const char* prefix, int i) {
    label.setParent(&play);
    label.name = std::string(prefix) + std::to_string(i);
    label.setFont(playPanelFont());
    char text[16];
    // The index counts from 0: i = 0 gives " 1" and i = 9 gives "10".
    std::snprintf(text, sizeof text, "%2d", i + 1);
    label.setCaption(text);
}

}  // namespace

BoardControls::BoardControls(ui::Form&, MainPanels& panels) {
    ui::Panel& play = panels.Panel2;

    feld.setParent(&play);
    feld.name = "feld";
    feld.onMouseDown = board::feldMouseDown;

    stein.setParent(&play);
    stein.name = "stein";
    stein.picture().setSize(board::mass, board::mass);
    stein.hide();

    nobild.setParent(&play);
    nobild.name = "nobild";
    nobild.picture().loadFromResource("TFORM1.nobild");
    // The control stays hidden, as gesperrt() draws its picture into feld for each empty cell.
    nobild.hide();

    L90.setParent(&play);
    L90.name = "L90";
    L90.setFont(ui::Font::pixels("Courier New", 23, false, ui::colors::yellow));
    L90.hide();

    for (int i = 0; i < 10; ++i) {
        number(waagl[i], play, "waagl", i);
        number(senkl[i], play, "senkl", i);
    }

    for (int i = 0; i < 10; ++i) {
        sterne[i].loadFromResource(101 + i);
        // Phases 0 to 4 let the stone show through; from phase 5 on the picture covers it.
        sterne[i].transparent = i < 5;
    }
    stern.loadFromResource(119);
    stern.transparent = true;

    // Timer2 is left out because startSweep sets its handler anew for a row or a column.
    panels.Timer4.setOnTimer(board::Timer4Timer);
    panels.Timer5.setOnTimer(board::Timer5Timer);
    panels.Timer6.setOnTimer(board::Timer6Timer);
    panels.Timer7.setOnTimer(board::Timer7Timer);
    panels.Timer8.setOnTimer(board::Timer8Timer);
}

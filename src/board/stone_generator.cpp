/*
 * Puts the game's next stone on show in the hand. makestein has the game choose it, and
 * showNextStone then draws from that result alone: board cell, label, picture and pattern, with
 * the image shown last.
 */
#include "board/stone_generator.h"

#include <string>

#include "board/board.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/special_stones.h"
#include "board/stone_faces.h"
#include "board/stone_painters.h"
#include "game_state/game_model.h"
#include "main_window/window_layout.h"

namespace board {

namespace {

// A Zeitjoker in hand shows its full countdown over the stone; nothing counts until it is set.
void showCountdownInHand() {
    const ui::Point stelle = main_window::layout().stelle;
    BoardControls::current().L90.setPosition(stelle.x + 10, stelle.y + 12);
    BoardControls::current().L90.show();
    BoardControls::current().L90.setCaption(std::to_string(rules::zeitjokerSekunden));
}

}  // namespace

void showNextStone(const rules::NextStone& next) {
    const rules::Game& g = next.game;
    ui::Image& stein = BoardControls::current().stein;
    stein.setPosition(main_window::layout().stelle.x, main_window::layout().stelle.y);
    if (next.takenBack) paintBlack(zellpunkt(*next.takenBack));
    if (next.drawn == stone::Zeitjoker) showCountdownInHand();
    // The wheel's phase is set while the Joker is still in hand, before Timer4 first draws its
    // slot.
    if (next.drawn == stone::Joker) jokerDrawn(g.jokers.welches);
    loadStonePicture(stein.picture(), g.wert[0]);
    // Painted after the tile, which would otherwise cover it, and into the picture itself, because
    // a click copies that picture into the cell.
    if (g.rrr != keinMuster) paintPattern(stein.picture().canvas(), g.rrr);
    gamePort().undoChanged();
    gamePort().nozur(isSpecial(g.wert[0]));
    stein.show();
}

void makestein(bool rk) { showNextStone(game::nextStone(rk)); }

}  // namespace board

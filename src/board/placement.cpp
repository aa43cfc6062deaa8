#include "board/placement.h"

#include "audio/sound.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/lines.h"
#include "board/special_stones.h"
#include "board/stone_generator.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "platform/run_state.h"
#include "rules/placement_rule.h"
#include "ui/application.h"

namespace board {

namespace {

platform::RunState<PlacementState> current;

bool sweepOrBlitzRunning() { return lines().sweeping || specials().blitzRuns; }

bool zeitjokerDecays() { return game::model().zeitjoker.zerfall; }

void waitWhile(bool (*running)()) {
    ui::Application& app = ui::app();
    while (running() && !app.terminated()) app.handleMessage();
}

// The stone in hand, with its pattern, goes into the cell as it was shown.
void drawHandInto(rules::Cell c) {
    const ui::Point P = zellpunkt(c);
    const ui::Picture& hand = BoardControls::current().stein.picture();
    BoardControls::current().feld.picture().canvas().copyRect(ui::Rect{P.x, P.y, P.x + mass, P.y + mass}, hand,
                                                              hand.bounds());
    BoardControls::current().stein.hide();
}

}  // namespace

const PlacementState& placement() { return *current; }

void holdForClick(bool held) { current->butt = held; }

bool frei(int X, int Y, const aos& st) { return rules::frei(game::model().gitter, grsse(), X, Y, st); }

bool beilp(int X, int Y) { return rules::beilp(game::model().gitter, grsse(), X, Y); }

void feldMouseDown(ui::MouseButton button, ui::ShiftState, int x, int y) {
    // While the exit confirmation asks, the game is paused: no stone may be set past its clock.
    if (!game::model().lauf || lines().reihe || current->butt || button != ui::MouseButton::left ||
        gamePort().exitConfirmationShown())
        return;
    const rules::Placed placed = game::setStone(rules::Cell{zelle(x), zelle(y)});
    if (!placed.accepted) return;

    holdForClick(true);
    game::setAktion(true);
    gamePort().stoneAccepted();
    drawHandInto(placed.game.last);
    startSpecialStone(placed);
    gamePort().mpunkte();
    if (!placed.blitz) audio::sound("klick");

    ui::Application& app = ui::app();
    app.processMessages();
    if (!placed.blitz) voll();
    // The next stone comes only once the board has settled: sweeps, Blitz and Zeitjoker decay.
    waitWhile(sweepOrBlitzRunning);
    waitWhile(zeitjokerDecays);
    if (!app.terminated()) {
        // A game that ended meanwhile (its time ran out, or START and yes) keeps its hand empty
        // and its swap buttons grey.
        if (game::model().lauf) makestein(true);
        game::setAktion(false);
        holdForSweep(false);
    }
    holdForClick(false);
}

}  // namespace board

#pragma once
// The flags of the play panel's flow that the other parts test before they act. What the rules
// decide about the game itself is the game value of game_model.h.
#include <array>

#include "ui/geometry.h"

namespace game {

struct GameState {
    bool aktion = false;   // an accepted click's consequences are being processed
    bool warten = true;    // the game clock is halted: no game runs, or it is paused
    bool flag = false;     // the end of a game is being handled
    bool ganzneu = false;  // the board is fresh: prepared, no game played on it yet
    int rang = 11;         // place the last game reached in the best list
    ui::Rect purect{};     // the score field of the function bar, which opens the best list
    bool nozeit = true;    // a hint stands in Label1, so the date line must not overwrite it
};

const GameState& state();

// Every change of the flags goes through these.
// The game clock halts while no game runs or it is paused, and runs again.
void haltClock(bool halted);
// The end of a game is being handled, or is over.
void handlingEnd(bool handling);
// The board shows fresh, prepared for a game, or a game has been played on it.
void freshBoard(bool fresh);
// The place the last game reached in the best list, 11 for none.
void placeReached(int rang);
// Where the score field lies, which opens the best list.
void scoreFieldAt(ui::Rect r);
// The consequences of an accepted click (a placement, a sweep) are being processed, or are over.
void setAktion(bool running);
// A hint of its own (the volume's) stands in Label1 and holds the date line back while it shows.
void holdDateLine(bool held);
// The game is given up at the exit confirmation: it no longer runs and nothing of it is processed.
void abandonGame();

}  // namespace game

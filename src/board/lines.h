#pragma once
// Completed rows and columns as the player sees them: found after a placement, swept by a wave of
// stars, scored and cleared; and the number labels along the board's edges.
#include <array>

namespace board {

struct LineState {
    int fase = 0;               // tick of the running sweep, from 0
    std::array<int, 10> stf{};  // phase counters of the running sweep
    bool sweeping = false;      // the wave runs over a line (Timer2)
    bool reihe = false;         // a sweep belongs to the click in hand: board clicks wait, the Wanderstein too
};

const LineState& lines();
// Board clicks and the Wanderstein wait while a click's lines are swept, until its next stone is drawn.
void holdForSweep(bool held);

// Row z (column s) of the game in play when every one of its cells is filled, else -1.
int waagerecht(int z);
int senkrecht(int s);

// Finds a completed row and column, sweeps each, scores 50 per line and clears them; returns when
// both sweeps are over. A line of a game that has ended meanwhile is left standing unswept.
void voll();

// Lets a sweep that is under way run to its end and score; returns at once when none runs.
void letSweepFinish();
// The wave stops where it is (the game is left or the program ends).
void stopSweep();
// The wave over the line of the last check starts again from its first star, with no pause before
// it and no sound (a measurement of its ticks).
void restartWave();

// One tick of the row sweep and of the column sweep on Timer2.
void Timer2Timer();
void Timer2s();

// Places the column numbers above and the row numbers left of the board for the board size.
void makewaag();
void makesenk();

}  // namespace board

#pragma once
// Completed rows and columns: found after a placement, swept by a wave of stars, scored and cleared;
// and the number labels along the board's edges.
#include <array>

namespace board {

struct LineState {
    int wr = -1;                // completed row of the last check, -1 for none
    int sr = -1;                // completed column of the last check, -1 for none
    int fase = 0;               // tick of the running sweep, from 0
    std::array<int, 10> stf{};  // phase counters of the running sweep
    bool reihe = false;         // a sweep is running: board clicks are ignored, the Wanderstein waits
};

LineState& lines();

// Row z (column s) when every one of its cells is filled, else -1.
int waagerecht(int z);
int senkrecht(int s);

// Finds a completed row and column, sweeps each, scores 50 per line and clears them; returns when
// both sweeps are over. A line of a game that has ended meanwhile is left standing unswept.
void voll();

// Lets a sweep that is under way run to its end and score; returns at once when none runs.
void letSweepFinish();

// One tick of the row sweep and of the column sweep on Timer2.
void Timer2Timer();
void Timer2s();

// Places the column numbers above and the row numbers left of the board for the board size.
void makewaag();
void makesenk();

}  // namespace board

#pragma once
// A game from opening the play panel to its end: the flags the other operations test before they act,
// pausing and resuming, and the hand-over to the best list.

namespace game {

// Opens the play panel from the menu with an empty board; no game runs yet.
void beineu();
// Starts a game.
void undlos();
// Score, time and the Zeitjoker's countdown as a game starts.
void teilstellung();
// Ends the game: the function bar shows no game, the hand is empty.
void amende();
// A fresh board with no game on it.
void grundstellung();
// Pauses the running game: the game clock and the endless animations stand still.
void stopp();
// Resumes it.
void starten();
// Stops all eight timers of the main window.
void timeraus();
// Ends the game and opens the best list; `pause` is true when the game's time ran out.
void machen(bool pause);

}  // namespace game

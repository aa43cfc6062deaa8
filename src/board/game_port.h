#pragma once
// What the board shows of the game above it. A stone set or a line swept changes the function bar
// (the score, the swap fields, the undo button, START's look), which belongs to the game, and a
// click on the board waits while the game's exit confirmation asks. The main window plugs the
// game's parts in when it is built, so the board needs to know neither the game nor the window.
#include <functional>

namespace board {

struct GamePort {
    std::function<void()> stoneAccepted;          // an accepted click: swap fields grey, undo as offered, START bare
    std::function<void()> undoChanged;            // the undo button as the game now offers it
    std::function<void()> mpunkte;                // shows the score as it stands
    std::function<void(bool akt)> nozur;          // the swap fields: grey while `akt`, else as left
    std::function<bool()> exitConfirmationShown;  // the question whether to give the game up is open
};

// The port the main window plugged in; empty while there is no main window.
GamePort& gamePort();

}  // namespace board

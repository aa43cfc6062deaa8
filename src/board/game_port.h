#pragma once
// What the board shows and asks of the game above it. A stone set or a line swept changes the
// function bar (the score, the swap fields, the undo button, START's look), which belongs to the
// game, and a click on the board waits while the game's exit confirmation asks. The main window
// plugs the game's parts in when it is built, so the board needs to know neither the game nor the
// window.
#include <functional>

#include "ui/controls.h"

namespace board {

struct GamePort {
    ui::Image* rck = nullptr;                     // over ZURÜCK: EO while the undo is offered
    ui::Image* ru = nullptr;                      // over START: GRO from the start of a game to its first stone
    std::function<void()> mpunkte;                // shows the score as it stands
    std::function<void(bool akt)> nozur;          // the swap fields: grey while `akt`, else as left
    std::function<bool()> exitConfirmationShown;  // the question whether to give the game up is open
};

// The port the main window plugged in; empty while there is no main window.
GamePort& gamePort();

}  // namespace board

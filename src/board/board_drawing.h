#pragma once
// Painting the whole board at once: black for a new game, blocked when no game can be played on it.
// During a game only single cells are painted, by the operations that change them.

namespace board {

// Empties the board and paints every cell of the active size black.
void schwarz();
// Shows every empty cell as blocked: plain dark brown on a fresh board, crossed out after a game.
void gesperrt();

}  // namespace board

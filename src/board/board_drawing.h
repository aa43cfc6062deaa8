#pragma once
// Painting the whole board at once: black for a new game, blocked when no game can be played on it.
// During a game only single cells are painted, by the operations that change them.

namespace board {

// Paints every cell of the active size black, as a new game starts on an empty board.
void schwarz();
// Shows every empty cell as blocked: plain dark brown on a fresh board, crossed out after a game.
void gesperrt();

}  // namespace board

#pragma once
// The board picture and the frame around it, rebuilt for a board edge length.

namespace menu {

// Empties the board and rebuilds its picture, grid and frame for g cells a side (8, 9 or 10).
void mfeld(int g);

}  // namespace menu

#pragma once
// Presses on the menu's option plates, in the plate's own pixel coordinates. Each one first closes
// the help viewer, then changes its setting at once and shows it again; none of them plays a sound.

namespace menu {

// On a dial the red knob steps to the next value, round again after the last; elsewhere the
// position left, in the middle or right is chosen by x alone.
void grossMouseDown(int x, int y);
void zeitbMouseDown(int x, int y);
// The blue knob steps the selector one position up, from the top round to the bottom; elsewhere
// the position is chosen by y alone.
void stilleMouseDown(int x, int y);
// Toggles the special stone of the column pressed; below the stones' lamps nothing happens.
void schwierigMouseDown(int x, int y);
// A lamp chooses its speed, minus and plus step down and up within 0..6; every press, one that
// changes nothing included, gives the system the parameters of the speed then in force.
void mausMouseDown(int x, int y);

}  // namespace menu

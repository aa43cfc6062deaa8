#pragma once
// Places on the play panel that window construction works out once and many operations read: the
// anchor of the function bar, the place of the stone in hand and the geometry of the clock face.
#include "ui/geometry.h"

namespace main_window {

// Centre of the clock face on the play panel.
constexpr int uhrml = 655;
constexpr int uhrmo = 40;

struct Layout {
    int lft = 0;           // function bar anchor, left
    int tp = 0;            // function bar anchor, top
    ui::Point stelle{};    // top-left corner of the stone in hand
    int uhlx = 0;          // clock face: left edge
    int uhoy = 0;          // top edge
    int uhrx = 0;          // right edge
    int rd = 0;            // radius within which the pointer is over the face
    ui::Color uhrfarbe{};  // the face colour, used to erase the hands
};

const Layout& layout();

// Composing the play panel's background places the function bar (and with it the stone in hand)
// and the clock face, whose top-left corner, width and colour fix the clock's geometry.
void placeFunctionBar(int lft, int tp);
void placeClockFace(ui::Point topLeft, int width, ui::Color colour);

}  // namespace main_window

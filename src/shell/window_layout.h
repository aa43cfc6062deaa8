#pragma once
// Places on the play panel that window construction works out once and many operations read: the
// anchor of the function bar, the place of the stone in hand and the geometry of the clock face.
#include <array>

#include "ui/geometry.h"

namespace shell {

// Centre of the clock face on the play panel.
constexpr int uhrml = 655;
constexpr int uhrmo = 40;

struct Layout {
    int lft = 0;                 // function bar anchor, left
    int tp = 0;                  // function bar anchor, top
    ui::Point stelle{};          // top-left corner of the stone in hand
    int uhlx = 0;                // clock face: left edge
    int uhoy = 0;                // top edge
    int uhrx = 0;                // right edge
    int rd = 0;                  // radius within which the pointer is over the face
    ui::Color uhrfarbe{};        // the face colour, used to erase the hands
    std::array<int, 6> zelst{};  // left edges of the title's letters, [1] .. [5]
    int zelmoz = 0;              // next letter of the title
    double fak = 0;              // height-to-width ratio of the title logo
};

Layout& layout();
void resetLayout();

// The clock radius from the face's edges, rounded half to even.
void Vorbereitung();

}  // namespace shell

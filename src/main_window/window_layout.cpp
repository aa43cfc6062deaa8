/*
 * Keeps one Layout record for the play panel: the place functions fill it, and layout() hands out
 * a read-only reference.
 */
#include "main_window/window_layout.h"
#include "platform/run_state.h"

#include <cmath>

namespace main_window {

namespace {

platform::RunState<Layout> current;

// The clock radius from the face's edges, rounded half to even.
void Vorbereitung() { current->rd = static_cast<int>(std::nearbyint((current->uhrx - current->uhlx) / 2.0)); }

}  // namespace

const Layout& layout() { return *current; }

void placeFunctionBar(int lft, int tp) {
    current->lft = lft;
    current->tp = tp;
    current->stelle = ui::Point{lft + 54, tp + 17};
}

// The edges must be stored before the radius is taken from them: a width of 85 gives 42.5, rounded
// to 42.
void placeClockFace(ui::Point topLeft, int width, ui::Color colour) {
    current->uhlx = topLeft.x;
    current->uhoy = topLeft.y;
    current->uhrx = topLeft.x + width;
    Vorbereitung();
    current->uhrfarbe = colour;
}

}  // namespace main_window

/*
 * Reads and writes the X server's pointer acceleration, opening a connection for each call, and
 * translates the menu's levels into the server's values.
 */
#include "platform/mouse_parameters.h"

#include <algorithm>

#include "platform/x11_connection.h"

namespace platform {

std::optional<PointerControl> pointerControl() {
    X11Connection x;
    if (!x) return std::nullopt;
    PointerControl p;
    XGetPointerControl(x.display(), &p.numerator, &p.denominator, &p.threshold);
    return p;
}

void setPointerControl(const PointerControl& control) {
    X11Connection x;
    if (!x) return;
    XChangePointerControl(x.display(), True, True, control.numerator, control.denominator, control.threshold);
    x.sync();
}

PointerControl pointerControlFor(const MouseParameters& parameters) {
    // Thresholds 4 and 10 give 1/1 above 4 at level 0, 2/1 above 4 at level 1, and 4/1 above 10 at
    // level 2 or higher.
    PointerControl p{1, 1, parameters.threshold1};
    if (parameters.acceleration == 1) p.numerator = 2;
    if (parameters.acceleration >= 2) {
        p.numerator = 4;
        p.threshold = parameters.threshold2;
    }
    // The server refuses negative thresholds (other than its "default" value -1).
    p.threshold = std::max(p.threshold, 0);
    return p;
}

void setMouseParameters(const MouseParameters& parameters) { setPointerControl(pointerControlFor(parameters)); }

}  // namespace platform

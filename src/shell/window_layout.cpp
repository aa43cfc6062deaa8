/*
 * Holds one shared Layout, whose face edges must be set before Vorbereitung.
 */
#include "shell/window_layout.h"

#include <cmath>

namespace shell {

namespace {
Layout current;
}

Layout& layout() { return current; }
void resetLayout() { current = Layout{}; }

// Edges 10 and 15 give 2.5, stored as 2.
void Vorbereitung() { current.rd = static_cast<int>(std::nearbyint((current.uhrx - current.uhlx) / 2.0)); }

}  // namespace shell

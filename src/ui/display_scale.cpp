/*
 * Computes the enlargement factor: 2560 x 1440 gives min(2, 2) = 2.
 */
#include "display_scale.h"

#include <algorithm>

namespace ui {

int displayScale(int width, int height, std::string_view chosen) {
    if (chosen == "1" || chosen == "2" || chosen == "3") return chosen[0] - '0';
    return std::max(1, std::min(width / 1000, height / 720));
}

}  // namespace ui

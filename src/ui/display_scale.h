#pragma once
// Big displays: the game is drawn in its own pixels at the size it was made for and enlarged by the
// largest whole factor that still gives it at least 1000 x 720 of them, each pixel becoming an
// s x s block, so that it stays crisp. The pointer's position is divided back.
#include <string_view>

namespace ui {

// The factor for a display of `width` x `height` pixels: min(width div 1000, height div 720), at
// least 1. A player's choice in ZELMO_SCALE ("1", "2" or "3") goes before it.
int displayScale(int width, int height, std::string_view chosen = {});

// A display position in the game's pixels: rounded down, also left of or above the window.
constexpr int toGamePixels(int displayPixels, int scale) {
    return displayPixels >= 0 ? displayPixels / scale : -((-displayPixels + scale - 1) / scale);
}

}  // namespace ui

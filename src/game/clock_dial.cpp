#include "game/clock_dial.h"

#include <cmath>
#include <numbers>

#include "game/game_background.h"
#include "main_window/window_layout.h"

namespace game {

namespace {

constexpr ui::Color dotColour = ui::rgb(255, 153, 153);

// Pixel positions on the dial round half to even, as the hands do.
void dot(ui::Canvas& c, int radius, double angle) {
    const int x = static_cast<int>(std::nearbyint(main_window::uhrml + radius * std::cos(angle)));
    const int y = static_cast<int>(std::nearbyint(main_window::uhrmo + radius * std::sin(angle)));
    c.setPixel(x, y, dotColour);
}

}  // namespace

void uhr() {
    ui::Canvas& c = GameBackground::current().hig.picture().canvas();
    for (int i = 0; i <= 11; ++i) dot(c, 24, i * std::numbers::pi / 6);
    for (int i = 0; i <= 3; ++i) dot(c, 23, i * std::numbers::pi / 2);
}

}  // namespace game

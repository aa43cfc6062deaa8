#include "game/clock_dial.h"

#include <cmath>
#include <numbers>

#include "game/game_background.h"
#include "main_window/window_layout.h"

namespace game {

namespace {

constexpr ui::Color dotColour = ui::rgb(255, 153, 153);

// Pixel positions on the dial round half to even, as the hands do; drawn into the clock face's
// picture, which lies at `face` on the play panel.
void dot(ui::Canvas& c, ui::Point face, int radius, double angle) {
    const int x = static_cast<int>(std::nearbyint(main_window::uhrml + radius * std::cos(angle)));
    const int y = static_cast<int>(std::nearbyint(main_window::uhrmo + radius * std::sin(angle)));
    c.setPixel(x - face.x, y - face.y, dotColour);
}

}  // namespace

void uhr() {
    ui::Image& clockFace = GameBackground::current().hig.clockFace;
    ui::Canvas& c = clockFace.picture().canvas();
    const ui::Point at{clockFace.left(), clockFace.top()};
    for (int i = 0; i <= 11; ++i) dot(c, at, 24, i * std::numbers::pi / 6);
    for (int i = 0; i <= 3; ++i) dot(c, at, 23, i * std::numbers::pi / 2);
}

}  // namespace game

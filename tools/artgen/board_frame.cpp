// The bronze frame around the board: four edge tiles that the game repeats along each side, and
// four corner plates.
#include <cmath>
#include <string>

#include "look.h"
#include "noise.h"
#include "output.h"

namespace art {
namespace {

const Rgb kBronze = rgb(178, 126, 50);

// A moulding tile. `across` runs from the outer edge (0) to the board (1), which lies at the tile's
// start for the bottom and right edges; the light falls from the
// top left, so the top and left edges are lit and the bottom and right ones lie in shade.
Image moulding(int w, int h, bool horizontal, bool boardAtStart, double light, std::uint32_t seed) {
    Image img(w, h);
    const int length = horizontal ? w : h, thickness = horizontal ? h : w;
    const Noise n(seed, horizontal ? w : 0, horizontal ? 0 : h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int along = horizontal ? x : y;
            double across = ((horizontal ? y : x) + 0.5) / thickness;
            if (boardAtStart) across = 1 - across;
            // A rounded profile with a bright ridge and a dark groove next to the board.
            double b = 0.55 + 0.55 * std::sin(M_PI * std::min(1.0, across * 1.15));
            if (across > 0.82) b *= 0.55;
            const double grain = n.smooth(horizontal ? x : y * 1.0, (horizontal ? y : x) * 6.0, 12) - 0.5;
            b *= light * (1 + 0.22 * grain);
            // A bead in the middle of every tile.
            const double dx = along - length / 2.0, dy = (across - 0.42) * thickness;
            const double bead = std::exp(-(dx * dx + dy * dy) / 5.0);
            b += 0.45 * bead;
            const Rgb c = shade(kBronze, std::max(0.05, b));
            img.set(x, y,
                    {static_cast<std::uint8_t>(std::lround(std::min(1.0, c.r) * 255)),
                     static_cast<std::uint8_t>(std::lround(std::min(1.0, c.g) * 255)),
                     static_cast<std::uint8_t>(std::lround(std::min(1.0, c.b) * 255)), 255});
        }
    return img;
}

// A corner plate; the board covers part of it, so its rivet sits at (rx, ry), in the part that shows.
Image corner(int w, int h, double rx, double ry) {
    Image img(w, h);
    cairo_t* cr = img.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    addStop(g, 0, shade(kBronze, 1.45));
    addStop(g, 0.5, kBronze);
    addStop(g, 1, shade(kBronze, 0.45));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    bevelFrame(cr, 0, 0, w, h, 2, shade(kBronze, 1.7), shade(kBronze, 0.35));
    glossyBall(cr, rx, ry, 3.3, shade(kBronze, 1.15));
    setSource(cr, shade(kBronze, 0.3), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, rx, ry, 3.3, 0, 2 * M_PI);
    cairo_stroke(cr);
    return img;
}

}  // namespace

void makeBoardFrame(Output& out) {
    out.bitmap("OB", moulding(59, 10, true, false, 1.1, 41));
    out.bitmap("UN", moulding(58, 7, true, true, 0.75, 42));
    out.bitmap("LI", moulding(10, 60, false, false, 1.0, 43));
    out.bitmap("RE", moulding(6, 58, false, true, 0.7, 44));
    // The board covers each corner on its inner side: lio right of x = 13 and below y = 13, reo left
    // of 11 and below 9, liu right of 9 and above 11, reu left of 16 and above 14.
    out.bitmap("TFORM1.lio", corner(24, 22, 6.5, 6.5));
    out.bitmap("TFORM1.reo", corner(19, 17, 14.5, 4.5));
    out.bitmap("TFORM1.liu", corner(22, 18, 4.5, 14.5));
    out.bitmap("TFORM1.reu", corner(25, 24, 20.5, 19));
}

}  // namespace art

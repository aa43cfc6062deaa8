// The line sweep: stars burst over a stone (101 ... 105, on white, which the game leaves out), then
// sparkle away on black (106 ... 110, 109 and 110 black as an empty cell); and the single star of a
// crossing cell (119).
#include <cmath>
#include <string>

#include "look.h"
#include "noise.h"
#include "output.h"

namespace art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kStarGold = rgb(255, 214, 0);
const Rgb kStarEdge = rgb(196, 104, 0);

struct Sparkle {
    double x, y, r;
};

void star(cairo_t* cr, double cx, double cy, double r, double turn, double brightness, bool outlined) {
    starPath(cr, cx, cy, r, r * 0.42, 5, turn);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.3, r * 0.05, cx, cy, r);
    addStop(g, 0, shade(rgb(255, 250, 190), brightness));
    addStop(g, 0.45, shade(kStarGold, brightness));
    addStop(g, 1, shade(rgb(240, 150, 0), brightness));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (outlined) {
        cairo_set_line_width(cr, std::max(0.8, r / 10));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setSource(cr, shade(kStarEdge, brightness));
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

// A burst of the given size: one big star in the middle and small ones thrown around it.
void burst(cairo_t* cr, double size, int satellites, double brightness, unsigned seed) {
    const Noise n(seed);
    for (int i = 0; i < satellites; ++i) {
        const double ang = (i * 137.5 + 40 * n.grain(i, 1)) * M_PI / 180;
        const double dist = size * (0.75 + 0.35 * n.grain(i, 2)) + 4;
        const double x = 25 + dist * std::cos(ang), y = 25 + dist * std::sin(ang);
        if (x < 4 || x > 46 || y < 4 || y > 46) continue;
        star(cr, x, y, 2.6 + 3.2 * n.grain(i, 3), 30 * n.grain(i, 4), brightness, true);
    }
    if (size > 0) star(cr, 25, 25, size, size * 2, brightness, true);
}

}  // namespace

void makeSweep(Output& out) {
    // On white: the burst grows over the stone.
    const double sizes[] = {7, 12, 16, 20, 23};
    const int satellites[] = {0, 3, 5, 8, 11};
    for (int i = 0; i < 5; ++i) {
        Image img(50, 50);
        burst(img.cr(), sizes[i], satellites[i], 1.0, 500 + static_cast<unsigned>(i));
        keyOut(img, kStarEdge, kWhite);
        out.bitmap(std::to_string(101 + i), img);
    }
    // On black: the burst dies down to nothing.
    const double late[] = {21, 14, 7, 0, 0};
    const int lateSatellites[] = {10, 7, 4, 0, 0};
    const double brightness[] = {1.0, 0.85, 0.6, 0, 0};
    for (int i = 0; i < 5; ++i) {
        Image img(50, 50);
        img.fill({0, 0, 0});
        if (late[i] > 0 || lateSatellites[i] > 0) {
            Image halo(50, 50);
            setSource(halo.cr(), rgb(255, 160, 0), 0.6 * brightness[i]);
            cairo_arc(halo.cr(), 25, 25, late[i] + 3, 0, 2 * M_PI);
            cairo_fill(halo.cr());
            blurAlpha(halo, 4);
            img.draw(halo, 0, 0);
            burst(img.cr(), late[i], lateSatellites[i], brightness[i], 600 + static_cast<unsigned>(i));
        }
        out.bitmap(std::to_string(106 + i), img);
    }
    // The crossing star: yellow with a black outline, on white.
    Image cross(40, 40);
    cairo_t* cr = cross.cr();
    starPath(cr, 20, 21, 18.5, 7.8, 5, 0);
    cairo_pattern_t* g = cairo_pattern_create_radial(17, 15, 1, 20, 21, 19);
    addStop(g, 0, rgb(255, 252, 200));
    addStop(g, 0.5, rgb(255, 226, 0));
    addStop(g, 1, rgb(245, 160, 0));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, {0, 0, 0});
    cairo_stroke(cr);
    keyOut(cross, {0, 0, 0}, kWhite);
    out.bitmap("119", cross);
}

}  // namespace art

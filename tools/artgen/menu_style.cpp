/*
 * Draws the parts that the option plates are put together from. graphitePlate makes a new image,
 * and the captions, lamps and needles are then painted into its context, so a later call covers an
 * earlier one. The painting functions keep no state of their own, but they leave the context's
 * source colour and sometimes its line width changed, so callers set theirs again before drawing.
 */
#include "menu_style.h"

#include <algorithm>
#include <cmath>

namespace art {

Image graphitePlate(int w, int h, bool screws) {
    Image img(w, h);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    // The third argument depends on the size alone, so plates of equal size ask for the same
    // texture; 217 x 110 gives 217 * 31 + 110 = 6837.
    const Image metal = metalTexture(w, h, static_cast<std::uint32_t>(w * 31 + h), kGraphite, false);
    roundedRect(cr, 1, 1, w - 2, h - 2, 10);
    setTexture(cr, metal);
    cairo_fill(cr);
    // Rim: a light edge up left, shade down right, then a fine dark line around.
    cairo_save(cr);
    roundedRect(cr, 1, 1, w - 2, h - 2, 10);
    // The 5 pixel stroke is centred on the outline; the clip cuts off its outer half, so the rim
    // stays within the plate.
    cairo_clip(cr);
    cairo_set_line_width(cr, 5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w * 0.4, h);
    addStop(g, 0, {1, 1, 1}, 0.5);
    addStop(g, 0.5, {1, 1, 1}, 0);
    addStop(g, 0.51, {0, 0, 0}, 0);
    addStop(g, 1, {0, 0, 0}, 0.7);
    roundedRect(cr, 1, 1, w - 2, h - 2, 10);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The half-pixel offset makes the 1 pixel line fill whole pixels, here the column from x = 1
    // to 2, instead of blurring over two.
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 10);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(20, 20, 20));
    cairo_stroke(cr);
    // A soft sheen across the upper left, as brushed metal catches the light.
    cairo_pattern_t* sheen = cairo_pattern_create_radial(w * 0.3, h * 0.2, 0, w * 0.3, h * 0.2, std::max(w, h) * 0.8);
    addStop(sheen, 0, {1, 1, 1}, 0.10);
    addStop(sheen, 1, {1, 1, 1}, 0);
    roundedRect(cr, 3, 3, w - 6, h - 6, 9);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    if (screws)
        for (double x : {8.5, w - 8.5})
            for (double y : {8.5, h - 8.5}) {
                glossyBall(cr, x, y, 3, rgb(150, 150, 150));
                cairo_set_line_width(cr, 1);
                setSource(cr, rgb(40, 40, 40));
                cairo_move_to(cr, x - 2, y + 1);
                cairo_line_to(cr, x + 2, y - 1);
                cairo_stroke(cr);
            }
    return img;
}

// Captions are drawn with this font and soundPlate measures with it, so both follow a change made
// here.
Font menuFont(double size) { return sansBold(size); }

void menuCaption(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    engraveText(cr, menuFont(size), text, cx, cy, kSilver, 1.0);
}

void lampWindow(cairo_t* cr, double x, double y, double w, double h, bool lit) {
    setSource(cr, {0, 0, 0});
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // The shorter side sets the radius and has to be over 3: a 13 x 12 window gives 12 / 2 - 1.5 =
    // 4.5. The halo then reaches 6.5, slightly past the window, and is cut off by the rectangle it
    // is filled into.
    const double cx = x + w / 2.0, cy = y + h / 2.0, r = std::min(w, h) / 2.0 - 1.5;
    if (lit) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r + 2);
        addStop(halo, 0, kLampOn, 0.7);
        addStop(halo, 1, kLampOn, 0);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    glossyBall(cr, cx, cy, r, lit ? kLampOn : kLampOff);
}

Image litLamp() {
    Image img(13, 12);
    lampWindow(img.cr(), 0, 0, 13, 12, true);
    return img;
}

void needle(cairo_t* cr, double bx, double by, double tx, double ty, double width, Rgb colour) {
    // Base and tip must differ, because the length is a divisor. (nx, ny) is half the width at
    // right angles to the needle.
    const double dx = tx - bx, dy = ty - by, len = std::hypot(dx, dy);
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    auto shape = [&](double ox, double oy) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx + nx + ox, by + ny + oy);
        cairo_line_to(cr, tx + ox, ty + oy);
        cairo_line_to(cr, bx - nx + ox, by - ny + oy);
        cairo_arc(cr, bx + ox, by + oy, width / 2, std::atan2(-ny, -nx), std::atan2(-ny, -nx) + M_PI);
        cairo_close_path(cr);
    };
    shape(1.2, 1.2);
    setSource(cr, {0, 0, 0}, 0.55);
    cairo_fill(cr);
    shape(0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(bx + nx, by + ny, bx - nx, by - ny);
    addStop(g, 0, shade(colour, 1.5));
    addStop(g, 0.5, colour);
    addStop(g, 1, shade(colour, 0.55));
    cairo_set_source(cr, g);
    // The path is kept for the dark outline stroked below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 0.8);
    setSource(cr, shade(colour, 0.35));
    cairo_stroke(cr);
}

}  // namespace art

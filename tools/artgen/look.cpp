/*
 * Draws the shared parts of the pictures with Cairo: outlines, noise textures, bevels, lettering,
 * buttons and sparkles. Path helpers only add to the current path, and the caller then fills,
 * strokes or clips it. Textures are computed pixel by pixel into an Image, which setTexture turns
 * into a repeating source for plates. Lettering goes through textPath, which centres the ink, and
 * effects come from laying shifted or blurred copies under the final face. Colours are mostly
 * derived from one base colour by shade and mix, so a part can be recoloured through a single
 * argument.
 */
#include "look.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"

namespace art {

// ---- paths -------------------------------------------------------------------------------------

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, or opposite corners would overlap. The arcs
    // below need no explicit edges, because cairo_arc joins each one to the last point with a
    // straight line.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angleDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between outer and inner radius, half a point apart: 4 points give 8
        // corners at steps of 45 degrees. The -90 puts the first point straight up when angleDeg
        // is 0, since y grows downwards.
        const double a = (angleDeg - 90) * M_PI / 180 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Scales a unit circle, so neither radius may be zero: Cairo cannot invert such a matrix. The path
// survives cairo_restore, and a later stroke keeps an even width because the scaling is gone by
// then.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// ---- textures ------------------------------------------------------------------------------------

namespace {

Pixel toPixel(Rgb c) {
    auto q = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {q(c.r), q(c.g), q(c.b), 255};
}

// Calls colourAt(x, y) once for each pixel, row by row from the top, and stores the result opaque.
// toPixel clamps it, so a formula may overshoot the range 0 to 1.
template <class F>
Image painted(int w, int h, F colourAt) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, toPixel(colourAt(x, y)));
    return img;
}

// Raises the contrast around 0.5: with k = 1.8, 0.6 becomes 0.68, while 0.8 would reach 1.04 and
// is cut to 1.
double stretch(double v, double k) { return std::clamp(0.5 + (v - 0.5) * k, 0.0, 1.0); }

}  // namespace

Image brownTexture(int w, int h, std::uint32_t seed, bool tileable, const LeatherTones& tones) {
    const Noise n(seed, tileable ? w : 0, tileable ? h : 0);
    const auto [dark, mid, light] = tones;
    return painted(w, h, [&](int x, int y) {
        // Fine mottling and pores only: a large blotch would show the tiling as a grid.
        const double cloud = stretch(n.fbm(x, y, 10, 3), 1.8);
        const double pores = n.smooth(x, y, 2.5);
        // The distance of the noise from its middle value: 0 where it crosses 0.5, growing to
        // either side. The shift by 1000 samples another region, so the creases do not follow the
        // pores.
        const double crease = std::abs(n.smooth(x + 1000, y, 6) - 0.5) * 2;
        double t = 0.32 + 0.36 * cloud + 0.2 * (pores - 0.5) + 0.08 * (n.grain(x, y) - 0.5);
        // The tenth power keeps creases thin: the full 0.16 is taken off at crease 0, but only
        // about 0.017 at 0.2, since 0.8 to the tenth is about 0.11.
        t -= 0.16 * std::pow(1 - crease, 10);
        // The middle tone sits at t = 0.5, which is also what the sum gives when cloud, pores and
        // grain are all 0.5 and no crease is near.
        return t < 0.5 ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5) * 2);
    });
}

Image woodTexture(int w, int h, std::uint32_t seed, Rgb light, Rgb dark, bool tileable) {
    const Noise n(seed, tileable ? w : 0, tileable ? h : 0);
    // A whole number lets the sine end a cycle at the bottom edge, where the next tile starts. A
    // height of 64 gives 64 / 11 = 5.8, so 6 rings.
    const double rings = std::max(1.0, std::round(h / 11.0));  // whole cycles over the height
    return painted(w, h, [&](int x, int y) {
        // Grain runs along x: the noise is sampled stretched along x, so the rings bend gently over
        // long stretches, with fine fibres and pores between them.
        const double warp = n.fbm(x * 0.15, y, 12, 3) * 1.4;
        double v = std::sin((static_cast<double>(y) / h * rings + warp) * 2 * M_PI);
        // Moves the sine to 0 to 1 and bends it, so dark rings are narrower than the light wood
        // between them: a middle value of 0.5 drops to about 0.18.
        v = std::pow((v + 1) / 2, 2.5);
        const double fibre = n.smooth(x * 0.05, y * 1.0, 1.5);
        // Integer division gives three neighbouring pixels along x the same grain, which makes
        // short dashes instead of dots.
        const double pore = n.grain(x / 3, y);
        const double t =
            0.3 + 0.32 * v + 0.22 * (fibre - 0.5) + 0.06 * (pore - 0.5) + 0.25 * (n.fbm(x * 0.3, y, 30, 2) - 0.5);
        return mix(light, dark, std::clamp(t, 0.0, 1.0));
    });
}

Image marbleTexture(int w, int h, std::uint32_t seed, Rgb base, Rgb vein) {
    const Noise n(seed);
    return painted(w, h, [&](int x, int y) {
        const double turbulence = n.fbm(x, y, 64, 6, 0.55);
        // A slanting wave whose phase is pushed about by the turbulence; without that term the
        // veins would be straight parallel stripes.
        const double v = std::sin(x * 0.035 + y * 0.02 + turbulence * 9.0);
        // Veins lie where the wave crosses zero: line is 1 there and already down to 0.06 at |v| =
        // 0.5. At most 0.45 of the vein colour comes from it, so the ground shows through.
        const double line = std::pow(1 - std::abs(v), 4);
        const double cloud = stretch(n.fbm(x + 500, y, 48, 4), 1.8);
        const Rgb ground = mix(shade(base, 0.93), shade(base, 1.07), cloud);
        return mix(ground, vein, 0.45 * line + 0.02 * n.grain(x, y));
    });
}

Image metalTexture(int w, int h, std::uint32_t seed, Rgb base, bool tileable) {
    // The period in y is eight times the height because the brush noise is sampled at y * 8. That
    // squeeze makes it change quickly down the picture and slowly across, which reads as
    // horizontal brushing.
    const Noise n(seed, tileable ? w : 0, tileable ? h * 8 : 0);
    return painted(w, h, [&](int x, int y) {
        const double brush = n.smooth(x, y * 8.0, 32) * 0.6 + n.smooth(x, y * 8.0, 8) * 0.4;
        // With brush and grain both at 0.5 the factor is exactly 1 and the base colour is
        // unchanged.
        const double k = 0.9 + 0.2 * brush + 0.03 * (n.grain(x, y) - 0.5);
        return shade(base, k);
    });
}

void setTexture(cairo_t* cr, const Image& tex, double ox, double oy) {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tex.surface());
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // A pattern matrix maps drawing coordinates to texture coordinates, hence the minus signs: the
    // point (ox, oy) must land on the texture's (0, 0).
    cairo_matrix_init_translate(&m, -ox, -oy);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(p);
}

// ---- bevels and plates ---------------------------------------------------------------------------

void bevelFrame(cairo_t* cr, double x, double y, double w, double h, double d, Rgb light, Rgb dark) {
    // Fills one four-cornered side with a gradient from its own colour at the outer edge to 35% of
    // the way towards the average of light and dark at the inner edge.
    auto side = [&](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, Rgb c,
                    double gx0, double gy0, double gx1, double gy1) {
        cairo_pattern_t* g = cairo_pattern_create_linear(gx0, gy0, gx1, gy1);
        addStop(g, 0, c);
        addStop(g, 1, mix(c, mix(light, dark, 0.5), 0.35));
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_line_to(cr, x3, y3);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    const double r = x + w, b = y + h;
    // Top, left, bottom, right. Each side is cut diagonally from outer to inner corner, so
    // neighbours meet in a mitre. Left and right are mixed a little towards the opposite tone to
    // set them apart from top and bottom.
    side(x, y, r, y, r - d, y + d, x + d, y + d, light, 0, y, 0, y + d);
    side(x, y, x + d, y + d, x + d, b - d, x, b, mix(light, dark, 0.22), x, 0, x + d, 0);
    side(x, b, x + d, b - d, r - d, b - d, r, b, dark, 0, b, 0, b - d);
    side(r, y, r, b, r - d, b - d, r - d, y + d, mix(dark, light, 0.18), r, 0, r - d, 0);
}

// Sinking a frame only swaps the two tones, which puts the shadow at the top left.
void bevelFrame(cairo_t* cr, double x, double y, double w, double h, double depth, Rgb face, bool raised) {
    const Rgb light = shade(face, 1.5), dark = shade(face, 0.5);
    if (raised)
        bevelFrame(cr, x, y, w, h, depth, light, dark);
    else
        bevelFrame(cr, x, y, w, h, depth, dark, light);
}

void stoneShape(cairo_t* cr, Rgb face) {
    setSource(cr, shade(face, 0.35));
    cairo_rectangle(cr, 0, 0, 50, 50);
    cairo_fill(cr);
    // The numbers depend on each other: a 1-wide dark edge plus a depth of 5 puts the face at 6,
    // and 6 + 38 = 44 leaves the same margin on the far side.
    bevelFrame(cr, 1, 1, 48, 48, 5, mix(face, {1, 1, 1}, 0.55), shade(face, 0.5));
    setSource(cr, face);
    cairo_rectangle(cr, 6, 6, 38, 38);
    cairo_fill(cr);
}

// The face is written straight to pixels while the stone is drawn through the context, so the
// context must have no transform or the two would not line up.
void stoneTile(Image& img, Rgb face) {
    stoneShape(img.cr(), face);
    // Keep the face exactly its colour: no blending may creep in at the corners.
    const Pixel f = toPixel(face);
    for (int y = 6; y < 44; ++y)
        for (int x = 6; x < 44; ++x) img.set(x, y, f);
}

void texturedPlate(cairo_t* cr, double x, double y, double w, double h, double r, const Image& tex, double rim) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    setTexture(cr, tex);
    cairo_fill_preserve(cr);
    // The clip hides the outer half of the rim stroke, which is why the line is set to twice the
    // wanted width.
    cairo_clip(cr);
    // The rim: light along the top left, shadow along the bottom right, drawn as soft strokes.
    cairo_set_line_width(cr, rim * 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.35, y + h);
    addStop(g, 0, {1, 1, 0.9}, 0.55);
    // White and black each fade to zero alpha before the other begins, so no grey band appears
    // where they meet.
    addStop(g, 0.5, {1, 1, 1}, 0.0);
    addStop(g, 0.51, {0, 0, 0}, 0.0);
    addStop(g, 1, {0, 0, 0}, 0.6);
    roundedRect(cr, x, y, w, h, r);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    cairo_save(cr);
    // Half a unit inwards centres the 1-wide line on a pixel row; on whole coordinates it would
    // smear over two.
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void sunkenWindow(cairo_t* cr, double x, double y, double w, double h, Rgb inside) {
    setSource(cr, inside);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // The frame lies outside the given rectangle, so the caller must leave 2 units free on every
    // side.
    bevelFrame(cr, x - 2, y - 2, w + 4, h + 4, 2, rgb(20, 12, 6), shade(inside, 1.0));
    // The bevel's bottom and right sides catch the light.
    cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.45);
    // Both strips go into one path and one fill, so the corner where they overlap is tinted once,
    // not twice.
    cairo_rectangle(cr, x - 2, y + h, w + 4, 2);
    cairo_rectangle(cr, x + w, y - 2, 2, h + 4);
    cairo_fill(cr);
}

// ---- lettering -----------------------------------------------------------------------------------

Font sansBold(double size) { return {"Liberation Sans", true, size, false}; }
// Font holds only a pointer to the family name. String literals last for the whole run, so the
// returned value can be copied and kept.
Font sans(double size) { return {"Liberation Sans", false, size, false}; }
Font serifBold(double size) { return {"Liberation Serif", true, size, false}; }
Font monoBold(double size) { return {"Liberation Mono", true, size, false}; }

namespace {

void useFont(cairo_t* cr, const Font& f) {
    cairo_select_font_face(cr, f.family, f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, f.size);
}

}  // namespace

// Gives the size of the ink, not the advance, so spaces at the ends do not count. The font stays
// selected on the context.
Extent measure(cairo_t* cr, const Font& f, const std::string& text) {
    useFont(cr, f);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return {e.width, e.height};
}

// y_bearing is negative for ink above the baseline: baseline 100, bearing -9 and height 12 give
// 97. Passing that to textPath as cy puts the baseline back at 100.
double inkCentreY(cairo_t* cr, const Font& f, const std::string& text, double baseline) {
    useFont(cr, f);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return baseline + e.y_bearing + e.height / 2;
}

void textPath(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy) {
    useFont(cr, f);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Bearings run from the text origin to the ink. For cx = 100, width 40 and x_bearing 2 the
    // origin is 78, so the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

namespace {

void letters(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb c, double alpha) {
    // Clears leftovers, since textPath adds to the current path and they would be filled too.
    cairo_new_path(cr);
    textPath(cr, f, text, cx, cy);
    setSource(cr, c, alpha);
    cairo_fill(cr);
}

}  // namespace

// The face comes last and covers the middle of both copies, leaving only their shifted edges in
// view.
void embossText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb face, double depth) {
    letters(cr, f, text, cx + depth, cy + depth, shade(face, 0.3), 0.85);
    letters(cr, f, text, cx - depth * 0.7, cy - depth * 0.7, shade(face, 1.6), 0.9);
    letters(cr, f, text, cx, cy, face, 1);
}

void engraveText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb face, double depth) {
    letters(cr, f, text, cx + depth * 0.8, cy + depth * 0.8, shade(face, 1.7), 0.7);
    letters(cr, f, text, cx - depth * 0.6, cy - depth * 0.6, shade(face, 0.25), 0.8);
    letters(cr, f, text, cx, cy, face, 1);
}

void glowText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb face, Rgb glow,
              double radius) {
    // The target must be an image surface, because the halo takes its size in pixels from it.
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    Image halo(w, h);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The halo gets the caller's transform so the text lands on the same pixels, and is then
    // painted under the identity matrix so the transform is not applied twice.
    cairo_set_matrix(halo.cr(), &m);
    cairo_set_line_width(halo.cr(), radius * 0.8);
    cairo_set_line_join(halo.cr(), CAIRO_LINE_JOIN_ROUND);
    textPath(halo.cr(), f, text, cx, cy);
    setSource(halo.cr(), glow);
    cairo_fill_preserve(halo.cr());
    cairo_stroke(halo.cr());
    blurAlpha(halo, static_cast<int>(radius));
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, halo.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    letters(cr, f, text, cx, cy, face, 1);
}

// ---- buttons, balls and glints --------------------------------------------------------------------

void gradientButton(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, bool pressed) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    if (pressed) {
        addStop(g, 0, shade(base, 0.55));
        addStop(g, 0.5, shade(base, 0.8));
        addStop(g, 1, shade(base, 1.05));
    } else {
        addStop(g, 0, shade(base, 1.45));
        addStop(g, 0.45, base);
        addStop(g, 1, shade(base, 0.62));
    }
    roundedRect(cr, x, y, w, h, r);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_clip(cr);
    if (pressed) {
        // The shadow of the rim falls into the sunk face.
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        // Shifted by 1 and widened by 2, the right and bottom edges fall outside the clip. On the
        // left the 4-wide stroke covers x - 1 to x + 3, so 3 units of shadow show there, and
        // likewise at the top.
        roundedRect(cr, x + 1, y + 1, w + 2, h + 2, r);
        cairo_stroke(cr);
    } else {
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, r);
        cairo_stroke(cr);
        // The glossy upper half.
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
        addStop(gloss, 0, {1, 1, 1}, 0.35);
        addStop(gloss, 1, {1, 1, 1}, 0.05);
        roundedRect(cr, x + 2, y + 2, w - 4, h * 0.45, r * 0.7);
        cairo_set_source(cr, gloss);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
    }
    cairo_restore(cr);
    cairo_save(cr);
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    cairo_set_line_width(cr, 1);
    setSource(cr, shade(base, 0.3));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // The small starting circle lies up and left but wholly inside the ball, so the gradient
    // covers the entire disc with the highlight off centre.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
    addStop(g, 0, shade(base, 1.75));
    addStop(g, 0.35, shade(base, 1.1));
    addStop(g, 0.8, base);
    addStop(g, 1, shade(base, 0.45));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Blurs all four premultiplied bytes alike, so colour and alpha stay matched. A radius below 1
// leaves the picture as it is.
void blurAlpha(Image& img, int radius) {
    if (radius < 1) return;
    const int w = img.width(), h = img.height();
    cairo_surface_flush(img.surface());
    auto* data = cairo_image_surface_get_data(img.surface());
    const int stride = cairo_image_surface_get_stride(img.surface());
    // Sums are kept as doubles, so rounding happens once at the end and not in each pass.
    std::vector<double> buf(static_cast<std::size_t>(w * h * 4)), tmp(buf.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k)
                buf[static_cast<std::size_t>((y * w + x) * 4 + k)] = data[y * stride + x * 4 + k];
    auto pass = [&](bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 4; ++k) {
                    double s = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        const int xx = horizontal ? std::clamp(x + d, 0, w - 1) : x;
                        const int yy = horizontal ? y : std::clamp(y + d, 0, h - 1);
                        const bool inside = horizontal ? (x + d >= 0 && x + d < w) : (y + d >= 0 && y + d < h);
                        // Pixels beyond the edge count as empty but still count in the divisor, so
                        // ink fades at the border: with radius 1, an edge pixel in a row of 255
                        // becomes 510 / 3 = 170.
                        if (inside) s += buf[static_cast<std::size_t>((yy * w + xx) * 4 + k)];
                    }
                    tmp[static_cast<std::size_t>((y * w + x) * 4 + k)] = s / (2 * radius + 1);
                }
        buf.swap(tmp);
    };
    // Repeated box blurs come close to a Gaussian, and ink spreads up to three times the radius.
    // Each pass swaps its result into buf, where the next one reads it.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k)
                data[y * stride + x * 4 + k] =
                    static_cast<unsigned char>(std::lround(buf[static_cast<std::size_t>((y * w + x) * 4 + k)]));
    cairo_surface_mark_dirty(img.surface());
}

void glint(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(g, 0, {1, 1, 1}, alpha);
    addStop(g, 0.25, colour, alpha * 0.8);
    addStop(g, 1, colour, 0);
    starPath(cr, cx, cy, r, r * 0.16, 4, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The fill has cleared the star's path, so this disc stands alone. Laid over the star with the
    // same gradient, it strengthens the centre.
    cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace art

// The play panel's own pictures: its texture tile and the clock cover cut from it, the plate around
// the stone in hand, the clock face and the blocked cell.
#include <cmath>
#include <string>

#include "look.h"
#include "output.h"
#include "panel_texture.h"

namespace art {
namespace {

const Rgb kPinkPlate = rgb(236, 150, 190);

// Where the game puts these pictures on the play panel.
constexpr int kKastenX = 780, kKastenY = 580;
constexpr int kCoverX = 626, kCoverY = 11;

Image kasten() {
    Image img = panelPatch(kKastenX, kKastenY, 159, 103);
    cairo_t* cr = img.cr();
    // Drop shadow, then the oval in pink with a raised rim.
    ellipsePath(cr, 81.5, 53.5, 77, 48);
    setSource(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    const Image marble = marbleTexture(159, 103, 77, kPinkPlate, rgb(255, 220, 236));
    ellipsePath(cr, 79.5, 51.5, 77.5, 49);
    setSource(cr, shade(kPinkPlate, 0.45));
    cairo_fill(cr);
    ellipsePath(cr, 79.5, 51.5, 76, 47.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(10, 5, 60, 100);
    addStop(rim, 0, rgb(255, 225, 240));
    addStop(rim, 1, shade(kPinkPlate, 0.55));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    ellipsePath(cr, 79.5, 51.5, 71, 43);
    setTexture(cr, marble);
    cairo_fill(cr);
    // A soft sheen over the upper half of the oval.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 10, 0, 55);
    addStop(sheen, 0, {1, 1, 1}, 0.45);
    addStop(sheen, 1, {1, 1, 1}, 0);
    ellipsePath(cr, 79.5, 32, 60, 22);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    // The square window the stone in hand fills: 50 x 50 at (54, 27), framed and sunk in.
    bevelFrame(cr, 49, 22, 60, 60, 5, shade(kPinkPlate, 0.5), rgb(255, 230, 242));
    setSource(cr, rgb(20, 10, 14));
    cairo_rectangle(cr, 54, 27, 50, 50);
    cairo_fill(cr);
    return img;
}

// The clock face: a dark dial in a bronze bezel that carries the hour marks. The game draws its hands
// 1 pixel wide in pale colours and erases them in the colour of the face's centre, so the dial is one
// flat, very dark colour as far as a hand reaches (23 pixels and a bit); the marks stand just outside
// it on the bezel, longer and wider at the quarters, each one in line with the game's own dot.
Image clockFace() {
    Image img(55, 55);
    cairo_t* cr = img.cr();
    const double c = 27.5;
    cairo_pattern_t* rim = cairo_pattern_create_linear(5, 5, 50, 50);
    addStop(rim, 0, rgb(226, 178, 112));
    addStop(rim, 0.5, rgb(160, 108, 54));
    addStop(rim, 1, rgb(86, 52, 22));
    cairo_arc(cr, c, c, 27.5, 0, 2 * M_PI);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(255, 226, 170), 0.7);
    cairo_arc(cr, c, c, 26.9, M_PI * 0.95, M_PI * 1.55);
    cairo_stroke(cr);
    setSource(cr, rgb(14, 8, 4));
    cairo_arc(cr, c, c, 25.2, 0, 2 * M_PI);
    cairo_fill(cr);
    setSource(cr, rgb(30, 20, 12));
    cairo_arc(cr, c, c, 24.6, 0, 2 * M_PI);
    cairo_fill(cr);
    // The hour marks, cream on the bezel.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setSource(cr, rgb(255, 240, 205));
    for (int h = 0; h < 12; ++h) {
        const bool quarter = h % 3 == 0;
        const double a = h * M_PI / 6;
        cairo_set_line_width(cr, quarter ? 2.6 : 1.4);
        cairo_move_to(cr, c + 24.4 * std::cos(a), c + 24.4 * std::sin(a));
        cairo_line_to(cr, c + (quarter ? 27.4 : 26.6) * std::cos(a), c + (quarter ? 27.4 : 26.6) * std::sin(a));
        cairo_stroke(cr);
    }
    keyOut(img, panelColour(), rgb(101, 64, 33));
    return img;
}

Image blockedCell() {
    Image img(50, 50);
    img.fill(rgb(51, 34, 0));
    cairo_t* cr = img.cr();
    cairo_set_line_width(cr, 2);
    setSource(cr, rgb(61, 40, 0));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 50, 50);
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 0, 50);
    cairo_stroke(cr);
    return img;
}

// The minimise button: a bronze disc with a short bar, at its place on the panel.
Image minimiseButton() {
    Image img = panelPatch(944, 15, 41, 41);
    cairo_t* cr = img.cr();
    setSource(cr, {0, 0, 0}, 0.45);
    cairo_arc(cr, 21.5, 22, 19, 0, 2 * M_PI);
    cairo_fill(cr);
    glossyBall(cr, 20, 20, 19, rgb(186, 130, 52));
    setSource(cr, rgb(90, 56, 16));
    cairo_arc(cr, 20, 20, 14.5, 0, 2 * M_PI);
    cairo_fill(cr);
    glossyBall(cr, 20, 20, 13.5, rgb(170, 116, 44));
    roundedRect(cr, 11, 18, 18, 5, 2);
    setSource(cr, rgb(250, 236, 200));
    cairo_fill(cr);
    return img;
}

// The volume slider's track: a groove in a brown bar. It is the same all along its length, so the
// knob, which slides over it, can carry the track's own rows and join it wherever it stands.
void sliderGroove(cairo_t* cr, double x, double w) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 17);
    addStop(g, 0, rgb(206, 154, 96));
    addStop(g, 0.15, rgb(150, 98, 50));
    addStop(g, 0.85, rgb(96, 58, 26));
    addStop(g, 1, rgb(44, 24, 8));
    cairo_rectangle(cr, x, 0, w, 17);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* groove = cairo_pattern_create_linear(0, 6, 0, 11);
    addStop(groove, 0, rgb(16, 8, 2));
    addStop(groove, 0.6, rgb(40, 22, 8));
    addStop(groove, 1, rgb(200, 150, 96));
    cairo_rectangle(cr, x, 6, w, 5);
    cairo_set_source(cr, groove);
    cairo_fill(cr);
    cairo_pattern_destroy(groove);
}

Image sliderTrack() {
    Image img(150, 17);
    cairo_t* cr = img.cr();
    sliderGroove(cr, 0, 150);
    // Only the two ends carry a rim; the knob never covers them whole.
    setSource(cr, rgb(44, 24, 8));
    cairo_rectangle(cr, 149, 0, 1, 17);
    cairo_fill(cr);
    setSource(cr, rgb(206, 154, 96));
    cairo_rectangle(cr, 0, 0, 1, 17);
    cairo_fill(cr);
    return img;
}

// The knob stands 4 pixels above the track's top; between those rows it shows the track.
Image sliderKnob() {
    Image img(25, 25);
    img.fill(panelColour());
    cairo_t* cr = img.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    sliderGroove(cr, 0, 25);
    cairo_restore(cr);
    setSource(cr, {0, 0, 0}, 0.5);
    cairo_arc(cr, 13.5, 13.8, 11, 0, 2 * M_PI);
    cairo_fill(cr);
    glossyBall(cr, 12.5, 12.5, 11.5, rgb(150, 92, 40));
    return img;
}

// The note's larger click area: one flat colour, its own transparent colour, so it shows nothing.
Image noteArea() {
    Image img(58, 102);
    img.fill(panelColour());
    return img;
}

Image musicNote() {
    Image img(40, 65);
    cairo_t* cr = img.cr();
    auto note = [&](double ox, double oy) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 13 + ox, 52 + oy);
        cairo_rotate(cr, -0.45);
        cairo_scale(cr, 10.5, 7.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_rectangle(cr, 20.5 + ox, 6 + oy, 3.5, 45);
        // The flag, curling down from the top of the stem.
        cairo_move_to(cr, 24 + ox, 6 + oy);
        cairo_curve_to(cr, 25 + ox, 16 + oy, 38 + ox, 19 + oy, 33 + ox, 36 + oy);
        cairo_curve_to(cr, 35 + ox, 24 + oy, 28 + ox, 19 + oy, 24 + ox, 18 + oy);
        cairo_close_path(cr);
    };
    note(1.5, 1.5);
    setSource(cr, {0, 0, 0}, 0.5);
    cairo_fill(cr);
    note(0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 40, 65);
    addStop(g, 0, rgb(224, 170, 104));
    addStop(g, 0.5, rgb(150, 92, 40));
    addStop(g, 1, rgb(74, 42, 14));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(50, 26, 6));
    cairo_stroke(cr);
    setSource(cr, {1, 1, 1}, 0.45);
    ellipsePath(cr, 9, 49, 4, 2);
    cairo_fill(cr);
    keyOut(img, panelColour(), panelColour());
    return img;
}

// The board size and game length shown at the top right of the panel, in embossed brown.
Image caption(const std::string& text, int y, int h) {
    Image img = panelPatch(778, y, 135, h);
    embossText(img.cr(), sansBold(28), text, 67.5, h / 2.0, rgb(146, 90, 44), 1.8);
    return img;
}

}  // namespace

void makePlayPanel(Output& out) {
    out.bitmap("TFORM1.ring", minimiseButton());
    out.bitmap("TFORM1.schieber", sliderTrack());
    out.bitmap("TFORM1.kopf", sliderKnob());
    out.bitmap("TFORM1.klicker", noteArea());
    out.bitmap("TFORM1.note", musicNote());
    for (const char* n : {"8", "9", "10"})
        out.bitmap(std::string("X") + n, caption(std::string(n) + " x " + n, 65, 41));
    for (const char* n : {"10", "15", "20"})
        out.bitmap(std::string("MI") + n, caption(std::string(n) + " min", 20, 48));
    out.bitmap256("HIG2", panelTile());
    out.bitmap256("TFORM1.nouhr", panelPatch(kCoverX, kCoverY, 64, 58));
    out.bitmap("KASTEN", kasten());
    out.bitmap("UHR", clockFace());
    out.bitmap("TFORM1.nobild", blockedCell());
}

}  // namespace art

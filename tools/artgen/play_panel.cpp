// The play panel's own pictures: its texture tile and the clock cover cut from it, the plate around
// the stone in hand, the clock face and the blocked cell.
#include <cmath>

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

Image clockFace() {
    Image img(55, 55);
    cairo_t* cr = img.cr();
    const double c = 27.5;
    // Lighter rim, turned like a bezel.
    cairo_pattern_t* rim = cairo_pattern_create_linear(5, 5, 50, 50);
    addStop(rim, 0, rgb(214, 160, 98));
    addStop(rim, 0.5, rgb(150, 98, 48));
    addStop(rim, 1, rgb(82, 48, 20));
    cairo_arc(cr, c, c, 27.5, 0, 2 * M_PI);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(240, 200, 140), 0.6);
    cairo_arc(cr, c, c, 26.3, M_PI * 0.95, M_PI * 1.55);
    cairo_stroke(cr);
    setSource(cr, rgb(30, 16, 6));
    cairo_arc(cr, c, c, 25.6, 0, 2 * M_PI);
    cairo_fill(cr);
    // The face itself is one flat colour: the game erases the hands by drawing them in it.
    setSource(cr, rgb(66, 38, 16));
    cairo_arc(cr, c, c, 25, 0, 2 * M_PI);
    cairo_fill(cr);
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

}  // namespace

void makePlayPanel(Output& out) {
    out.bitmap256("HIG2", panelTile());
    out.bitmap256("TFORM1.nouhr", panelPatch(kCoverX, kCoverY, 64, 58));
    out.bitmap("KASTEN", kasten());
    out.bitmap("UHR", clockFace());
    out.bitmap("TFORM1.nobild", blockedCell());
}

}  // namespace art

// The best list: the framed list picture with a mosaic of the stone colours around the light rows,
// its close button, and the BESTENLISTE header in blue and in glowing orange.
#include <cmath>
#include <string>

#include "look.h"
#include "noise.h"
#include "output.h"
#include "words.h"

namespace art {
namespace {

constexpr int kW = 819, kH = 478;
// Where the game writes: ten rows from y = 48 (36 apart), the grade and status line at y = 435,
// and the close button at (374, 438).
constexpr int kRowsX = 36, kRowsY = 32, kRowsW = kW - 72, kRowsH = 378;
// The rows panel ends at 32 + 378 = 410, which leaves 12 pixels to this strip; the strip ends at
// 466, 12 above the picture's lower edge.
constexpr int kStripY = 422, kStripH = 44;
constexpr int kButtonX = 374, kButtonY = 438;

const Rgb kPaper = rgb(232, 236, 242);

void mosaic(cairo_t* cr) {
    const Rgb colours[] = {rgb(255, 0, 0),   rgb(0, 102, 255),  rgb(153, 204, 255),
                           rgb(0, 153, 102), rgb(255, 152, 50), rgb(153, 51, 0)};
    const Noise n(819);
    setSource(cr, rgb(40, 36, 34));
    cairo_rectangle(cr, 10, 10, kW - 20, kH - 20);
    cairo_fill(cr);
    constexpr double tile = 13;
    // The bounds ignore the offset of 10, so the last tiles run into the right and lower border.
    // That is why listPicture draws its outer frame after the mosaic.
    for (int ty = 0; ty * tile < kH; ++ty)
        for (int tx = 0; tx * tile < kW; ++tx) {
            // The remainder keeps the index inside the six colours even if the grain reaches 1,
            // where 1 * 6 would be one past the end.
            const Rgb c = colours[static_cast<int>(n.grain(tx, ty) * 6) % 6];
            const double x = 10 + tx * tile, y = 10 + ty * tile, s = tile - 2;
            // Shifting tx by 100 reads the noise at another place, so a tile's brightness does not
            // simply follow its colour.
            const double tint = 0.8 + 0.35 * n.grain(tx + 100, ty);
            setSource(cr, shade(c, tint));
            // Tiles are 11 pixels wide on a step of 13, so 2 pixels of the dark ground stay
            // visible as joints.
            cairo_rectangle(cr, x + 1, y + 1, s, s);
            cairo_fill(cr);
            setSource(cr, {1, 1, 1}, 0.35);
            cairo_rectangle(cr, x + 1, y + 1, s, 1.5);
            cairo_fill(cr);
            setSource(cr, {0, 0, 0}, 0.3);
            cairo_rectangle(cr, x + 1, y + s - 0.5, s, 1.5);
            cairo_fill(cr);
        }
}

void paperPanel(cairo_t* cr, double x, double y, double w, double h) {
    setSource(cr, {0, 0, 0}, 0.5);
    cairo_rectangle(cr, x - 3, y - 3, w + 6, h + 6);
    cairo_fill(cr);
    bevelFrame(cr, x - 3, y - 3, w + 6, h + 6, 3, rgb(90, 90, 96), rgb(240, 240, 246));
    setSource(cr, kPaper);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

Image listPicture() {
    Image img(kW, kH);
    cairo_t* cr = img.cr();
    const Image metal = metalTexture(kW, kH, 478, rgb(168, 168, 172), false);
    setTexture(cr, metal);
    cairo_paint(cr);
    mosaic(cr);
    bevelFrame(cr, 0, 0, kW, kH, 10, rgb(236, 236, 240), rgb(90, 90, 96));
    bevelFrame(cr, 10, 10, kW - 20, kH - 20, 2, rgb(60, 60, 66), rgb(220, 220, 226));
    paperPanel(cr, kRowsX, kRowsY, kRowsW, kRowsH);
    // Faint bands behind every second row, and the place numbers' column.
    for (int i = 1; i <= 10; ++i) {
        // Row i has its band from 36 * i + 8 to 36 * i + 42, where its rule is drawn. Row 10 ends
        // at 402, still inside the panel that ends at 410.
        if (i % 2 == 0) {
            setSource(cr, rgb(214, 222, 234));
            cairo_rectangle(cr, kRowsX, 36 * i + 8, kRowsW, 34);
            cairo_fill(cr);
        }
        setSource(cr, rgb(190, 198, 212));
        cairo_rectangle(cr, kRowsX + 8, 36 * i + 42, kRowsW - 16, 1);
        cairo_fill(cr);
    }
    // Drawn before the button, which lies on it: y from 438 to 461 inside 422 to 466.
    paperPanel(cr, kRowsX, kStripY, kRowsW, kStripH);
    setSource(cr, {0, 0, 0}, 0.45);
    roundedRect(cr, kButtonX - 1, kButtonY - 1, 71, 25, 5);
    cairo_fill(cr);
    gradientButton(cr, kButtonX, kButtonY, 69, 23, 3.5, rgb(176, 128, 218), false);
    return img;
}

Image header(bool glowing) {
    Image img(416, 68);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    const Font f = serifBold(52);
    if (glowing) {
        glowText(cr, f, words().bestenliste, 208, 34, rgb(255, 190, 60), rgb(255, 110, 0), 6);
        return img;
    }
    // Six copies step one pixel down and right, from (206, 32) to (211, 37). The first five build
    // the light blue depth; the dark blue face has to come last to lie on top.
    for (int i = 0; i <= 5; ++i) {
        cairo_new_path(cr);
        textPath(cr, f, words().bestenliste, 206 + i, 32 + i);
        setSource(cr, i == 5 ? rgb(20, 60, 255) : rgb(115, 191, 249));
        cairo_fill(cr);
    }
    return img;
}

}  // namespace

void makeBestList(Output& out) {
    out.bitmap256("TFORM1.Liste", listPicture());
    out.bitmap("TFORM1.Image5", header(false));
    out.bitmap("TFORM1.Image4", header(true));
}

}  // namespace art

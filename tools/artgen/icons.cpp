// The program icon: four stones of the game, two by two. One vector drawing makes the scalable icon
// and every fixed size of the desktop's icon theme; the 32-pixel one keeps 16 colours.
#include "bmp_writer.h"
#include "look.h"
#include "output.h"

namespace art {
namespace {

void drawIcon(cairo_t* cr, double size) {
    const int stones[4][2] = {{4, 1}, {5, 5}, {7, 3}, {8, 6}};
    const double gap = size / 16.0, cell = (size - gap) / 2.0;
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) * (cell + gap), y = (i / 2) * (cell + gap), s = cell - gap / 2;
        cairo_save(cr);
        roundedRect(cr, x, y, s, s, s / 10);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s / 50, s / 50);
        drawPatternedStone(cr, stones[i][0], stones[i][1]);
        cairo_restore(cr);
    }
}

Image icon(int size) {
    Image img(size, size);
    drawIcon(img.cr(), size);
    return img;
}

}  // namespace

void makeIcons(Output& out) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        out.icon(size == 32 ? reducedColours(icon(32), 16) : icon(size));
    out.scalableIcon(256, drawIcon);
}

}  // namespace art

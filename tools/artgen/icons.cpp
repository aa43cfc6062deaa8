// The program icon: four stones of the game, two by two, at 32 (in 16 colours), 48 and 256 pixels.
#include "bmp_writer.h"
#include "look.h"
#include "output.h"

namespace art {
namespace {

Image icon(int size) {
    Image img(size, size);
    cairo_t* cr = img.cr();
    const int stones[4][2] = {{4, 1}, {5, 5}, {7, 3}, {8, 6}};
    const double gap = size / 16.0, cell = (size - gap) / 2.0;
    for (int i = 0; i < 4; ++i) {
        const Image stone = patternedStone(stones[i][0], stones[i][1]);
        const double x = (i % 2) * (cell + gap), y = (i / 2) * (cell + gap), s = cell - gap / 2;
        cairo_save(cr);
        roundedRect(cr, x, y, s, s, s / 10);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s / 50, s / 50);
        cairo_set_source_surface(cr, stone.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return img;
}

}  // namespace

void makeIcons(Output& out) {
    out.icon(reducedColours(icon(32), 16));
    out.icon(icon(48));
    out.icon(icon(256));
}

}  // namespace art

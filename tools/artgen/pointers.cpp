// The three mouse pointers: arrows with their tip at (0, 0), in blue (things to click), grey and
// white (panels) and gold and brown (the play panel).
#include "look.h"
#include "output.h"

namespace art {
namespace {

void arrowPath(cairo_t* cr) {
    const double pts[][2] = {{0, 0}, {0, 22}, {5.2, 17.2}, {9.2, 26.2}, {13, 24.6}, {9, 15.8}, {15.8, 15.8}};
    cairo_new_path(cr);
    for (const auto& p : pts) cairo_line_to(cr, p[0] + 0.5, p[1] + 0.5);
    cairo_close_path(cr);
}

Image arrow(Rgb light, Rgb dark, Rgb edge) {
    Image img(32, 32);
    cairo_t* cr = img.cr();
    cairo_save(cr);
    cairo_translate(cr, 2, 2);
    arrowPath(cr);
    setSource(cr, {0, 0, 0}, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    arrowPath(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 14, 24);
    addStop(g, 0, light);
    addStop(g, 1, dark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setSource(cr, edge);
    cairo_stroke(cr);
    // A light edge along the left side, where the light falls.
    cairo_set_line_width(cr, 1);
    setSource(cr, {1, 1, 1}, 0.55);
    cairo_move_to(cr, 2, 4);
    cairo_line_to(cr, 2, 18.5);
    cairo_stroke(cr);
    return img;
}

}  // namespace

void makePointers(Output& out) {
    out.cursor("CU1", arrow(rgb(150, 205, 255), rgb(0, 72, 210), rgb(0, 22, 80)));
    out.cursor("CU2", arrow(rgb(255, 255, 255), rgb(170, 172, 178), rgb(60, 60, 66)));
    out.cursor("CU3", arrow(rgb(255, 232, 140), rgb(206, 146, 30), rgb(96, 52, 10)));
}

}  // namespace art

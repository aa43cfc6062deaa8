// The title screen and the splash: the maker's golden logo with its glint phases, the version
// plate, the picture of four stones, the splash window's picture, and the two name plates of the
// play panel (ZELMO stamped into the panel's leather, the maker's oval).
#include <cmath>
#include <string>

#include "bmp_writer.h"
#include "look.h"
#include "output.h"
#include "panel_texture.h"
#include "words.h"

namespace art {
namespace {

const Rgb kGold = rgb(226, 178, 60);
const Rgb kTitleBlue = rgb(0, 0, 255);
const Rgb kTitleEdge = rgb(115, 191, 249);

// A ring of gold: bright where the light falls on its upper left, deep at the lower right.
void goldRing(cairo_t* cr, double cx, double cy, double rx, double ry, double width) {
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx * 0.6, cy + ry);
    addStop(g, 0, rgb(255, 244, 190));
    addStop(g, 0.3, kGold);
    addStop(g, 0.55, rgb(150, 96, 20));
    addStop(g, 0.75, rgb(240, 200, 100));
    addStop(g, 1, rgb(110, 66, 10));
    ellipsePath(cr, cx, cy, rx, ry);
    ellipsePath(cr, cx, cy, rx - width, ry - width);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_destroy(g);
}

void goldLetters(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy) {
    cairo_new_path(cr);
    textPath(cr, f, text, cx + 1.5, cy + 1.5);
    setSource(cr, rgb(60, 30, 0));
    cairo_fill(cr);
    textPath(cr, f, text, cx, cy);
    const Extent e = measure(cr, f, text);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy + e.height / 2);
    addStop(g, 0, rgb(255, 246, 200));
    addStop(g, 0.45, kGold);
    addStop(g, 0.5, rgb(170, 110, 24));
    addStop(g, 1, rgb(246, 206, 110));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The maker's logo on black (black is left out when the game draws it).
Image makerLogo() {
    Image img(220, 120);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    goldRing(cr, 110, 60, 106, 56, 7);
    ellipsePath(cr, 110, 60, 97, 47);
    cairo_pattern_t* inner = cairo_pattern_create_radial(110, 50, 10, 110, 60, 100);
    addStop(inner, 0, rgb(60, 34, 6));
    addStop(inner, 1, rgb(14, 8, 2));
    cairo_set_source(cr, inner);
    cairo_fill(cr);
    cairo_pattern_destroy(inner);
    goldRing(cr, 110, 60, 95, 45, 1.5);
    goldLetters(cr, serifBold(50), "QNT", 110, 50);
    goldLetters(cr, {"Liberation Serif", true, 17, true}, "Software", 110, 86);
    return img;
}

// The logo's top-left corner with a glint of the given size on the ring (0: none).
Image logoCorner(const Image& logo, double glintSize) {
    Image corner = logo.crop(0, 0, 80, 80);
    if (glintSize > 0) glint(corner.cr(), 33, 19, glintSize, rgb(255, 240, 160), 1.0);
    return corner;
}

Image versionPlate() {
    Image img(68, 41);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 41);
    addStop(g, 0, rgb(255, 236, 160));
    addStop(g, 0.5, kGold);
    addStop(g, 1, rgb(140, 90, 20));
    roundedRect(cr, 0.5, 0.5, 67, 40, 6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    engraveText(cr, sansBold(10), "Version", 34, 9.5, rgb(90, 52, 6), 0.8);
    // The window where the game writes the version number.
    roundedRect(cr, 6, 17, 56, 19, 4);
    setSource(cr, rgb(44, 24, 4));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(255, 240, 190), 0.8);
    roundedRect(cr, 5.5, 16.5, 57, 20, 4.5);
    cairo_stroke(cr);
    return img;
}

void stoneAt(cairo_t* cr, const Image& stone, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 50, size / 50);
    cairo_set_source_surface(cr, stone.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

Image titleStones() {
    Image img(314, 120);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    const int stones[4][2] = {{9, 4}, {4, 1}, {5, 5}, {7, 3}};
    for (int i = 0; i < 4; ++i)
        stoneAt(cr, patternedStone(stones[i][0], stones[i][1]), 5 + 77 * i, 22 + (i % 2) * 6, 72);
    return img;
}

// The title letters as the game writes them: light blue copies stepping down to the right, with
// the blue front copy on top.
void threeDText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, int depth) {
    for (int i = 0; i <= depth; ++i) {
        cairo_new_path(cr);
        textPath(cr, f, text, cx + i - depth / 2.0, cy + i - depth / 2.0);
        setSource(cr, i == depth ? kTitleBlue : kTitleEdge);
        cairo_fill(cr);
    }
}

Image splash() {
    Image img(407, 149);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    stoneAt(cr, patternedStone(4, 1), 20, 18, 56);
    stoneAt(cr, patternedStone(7, 3), 84, 18, 56);
    stoneAt(cr, patternedStone(5, 5), 52, 78, 56);
    threeDText(cr, serifBold(56), "ZELMO", 283, 42, 5);
    // The groove the progress gauge runs in.
    bevelFrame(cr, 201, 78, 165, 12, 2, rgb(30, 20, 10), rgb(200, 150, 100));
    setSource(cr, rgb(248, 244, 190));
    cairo_rectangle(cr, 203, 80, 161, 8);
    cairo_fill(cr);
    glowText(cr, {"Liberation Sans", true, 17, true}, words().geduld, 283, 114, rgb(255, 200, 120), rgb(255, 128, 0),
             3);
    return img;
}

Image productPlate() {
    Image img = panelPatch(50, 30, 227, 61);
    cairo_t* cr = img.cr();
    // Stamped into the leather: a pressed border and the name in relief.
    cairo_set_line_width(cr, 2);
    setSource(cr, rgb(40, 22, 8), 0.6);
    roundedRect(cr, 3, 3, 221, 55, 10);
    cairo_stroke(cr);
    setSource(cr, rgb(210, 160, 110), 0.35);
    roundedRect(cr, 4.5, 4.5, 221, 55, 10);
    cairo_stroke(cr);
    embossText(cr, serifBold(50), "ZELMO", 113.5, 31, rgb(150, 92, 44), 2);
    return img;
}

Image makerOval() {
    Image img(193, 75);
    cairo_t* cr = img.cr();
    ellipsePath(cr, 98, 39.5, 94, 35);
    setSource(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    ellipsePath(cr, 96, 37, 95, 35.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 60, 75);
    addStop(rim, 0, rgb(224, 170, 110));
    addStop(rim, 1, rgb(70, 40, 14));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    ellipsePath(cr, 96, 37, 89, 30);
    const Image leather = brownTexture(193, 75, 99, false);
    setTexture(cr, leather);
    cairo_fill(cr);
    embossText(cr, serifBold(34), "QNT", 96, 30, rgb(176, 116, 60), 1.4);
    embossText(cr, {"Liberation Serif", true, 14, true}, "Software", 96, 55, rgb(176, 116, 60), 1);
    keyOut(img, panelColour(), {1, 1, 1});
    return img;
}

}  // namespace

void makeTitle(Output& out) {
    const Image logo = makerLogo();
    out.bitmap("TFORM1.Image1", logo);
    const double glints[5] = {30, 24, 17, 10, 0};
    for (int i = 0; i < 5; ++i) out.bitmap("FASE" + std::to_string(i + 1), logoCorner(logo, glints[i]));
    out.bitmap256("TFORM1.Image2", versionPlate());
    out.bitmap("TFORM1.Image3", titleStones());
    out.bitmap256("TFORMSTART.Image1", splash());
    out.bitmap("ZELBR", productPlate());
    out.bitmap("ZELR", makerOval());
}

}  // namespace art

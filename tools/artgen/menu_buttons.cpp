// The menu's buttons: NEU and ENDE in their frames with the glowing faces shown while the pointer
// is over them, and the round help button at rest, lit and pressed.
#include <algorithm>
#include <cmath>
#include <string>

#include "menu_style.h"
#include "output.h"
#include "words.h"

namespace art {
namespace {

struct Face {
    int x, y, w, h;
};

// A framed button on the black menu. The face is where the glowing picture lies when the pointer
// is over the button, so the glowing picture is the same button with its face lit, cut out there.
Image framedButton(const std::string& text, Rgb colour, Face f, bool glowing) {
    Image img(133, 62);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    const Image metal = metalTexture(133, 62, 5, kGraphite, false);
    roundedRect(cr, 1, 1, 131, 60, 12);
    setTexture(cr, metal);
    cairo_fill(cr);
    bevelFrame(cr, 1, 1, 131, 60, 4, rgb(200, 200, 200), rgb(24, 24, 24));
    // The face's socket, then the face itself.
    setSource(cr, rgb(10, 10, 10));
    roundedRect(cr, f.x - 2, f.y - 2, f.w + 4, f.h + 4, 8);
    cairo_fill(cr);
    if (glowing) {
        gradientButton(cr, f.x, f.y, f.w, f.h, 7,
                       {std::min(1.0, colour.r * 1.8), std::min(1.0, colour.g * 1.8), std::min(1.0, colour.b * 1.8)},
                       false);
        glowText(cr, sansBold(25), text, f.x + f.w / 2.0, f.y + f.h / 2.0, rgb(255, 250, 200), rgb(255, 210, 60), 4);
    } else {
        gradientButton(cr, f.x, f.y, f.w, f.h, 7, colour, false);
        embossText(cr, sansBold(25), text, f.x + f.w / 2.0, f.y + f.h / 2.0, kSilver, 1.2);
    }
    return img;
}

void writeButton(Output& out, const std::string& name, const std::string& text, Rgb colour, Face f) {
    out.bitmap("TFORM1." + name, framedButton(text, colour, f, false));
    out.bitmap("TFORM1." + name + "2", framedButton(text, colour, f, true).crop(f.x, f.y, f.w, f.h));
}

enum class Help { rest, lit, pressed };

Image helpButton(Help state) {
    Image img(55, 55);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    const double c = 27.5, shift = state == Help::pressed ? 1 : 0;
    if (state != Help::rest) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(c, c, 20, c, c, 27.5);
        addStop(halo, 0, rgb(255, 230, 40), 1);
        addStop(halo, 1, rgb(255, 170, 0), 0);
        cairo_arc(cr, c, c, 27.5, 0, 2 * M_PI);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    setSource(cr, state == Help::rest ? rgb(110, 110, 110) : rgb(255, 216, 40));
    cairo_arc(cr, c, c, 23.5, 0, 2 * M_PI);
    cairo_fill(cr);
    const Rgb face = state == Help::rest ? rgb(72, 72, 72) : rgb(250, 240, 190);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 6, 0, 49);
    addStop(g, 0, state == Help::pressed ? shade(face, 0.75) : shade(face, 1.4));
    addStop(g, 1, state == Help::pressed ? shade(face, 1.05) : shade(face, 0.6));
    cairo_arc(cr, c, c, 21, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const Rgb mark = state == Help::rest ? rgb(190, 190, 190) : rgb(0, 0, 0);
    if (state == Help::rest)
        embossText(cr, sansBold(32), "?", c + shift, c + shift, mark, 1.2);
    else
        engraveText(cr, sansBold(32), "?", c + shift, c + shift, mark, 0.8);
    return img;
}

}  // namespace

void makeMenuButtons(Output& out) {
    writeButton(out, "neu", words().neu, rgb(30, 110, 60), {10, 11, 107, 39});
    writeButton(out, "ende", words().ende, rgb(150, 30, 30), {9, 10, 110, 40});
    out.bitmap("FRGZ", helpButton(Help::rest));
    out.bitmap("TFORM1.frage", helpButton(Help::rest));
    out.bitmap("FRGH", helpButton(Help::lit));
    out.bitmap("FRGU", helpButton(Help::pressed));
}

}  // namespace art

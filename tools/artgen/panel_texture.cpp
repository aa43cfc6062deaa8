#include "panel_texture.h"

#include "bmp_writer.h"
#include "look.h"

namespace art {

// A dark, quiet leather: the numbers beside the board stand on it in every place a board size puts
// them, and their pale brown must stand out from the lightest grain at least 4.5 to 1 (which puts
// the light tone's relative luminance below 0.031).
const Image& panelTile() {
    static const Image tile =
        reducedTo256Colours(brownTexture(64, 58, 2024, true, {rgb(38, 23, 10), rgb(54, 34, 16), rgb(66, 42, 20)}));
    return tile;
}

Image panelPatch(int x, int y, int w, int h) {
    Image img(w, h);
    setTexture(img.cr(), panelTile(), -x, -y);
    cairo_paint(img.cr());
    return img;
}

Rgb panelColour() { return rgb(53, 33, 16); }

}  // namespace art

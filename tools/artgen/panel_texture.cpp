#include "panel_texture.h"

#include "bmp_writer.h"
#include "look.h"

namespace art {

const Image& panelTile() {
    static const Image tile = reducedTo256Colours(brownTexture(64, 58, 2024, true));
    return tile;
}

Image panelPatch(int x, int y, int w, int h) {
    Image img(w, h);
    setTexture(img.cr(), panelTile(), -x, -y);
    cairo_paint(img.cr());
    return img;
}

Rgb panelColour() { return rgb(112, 70, 36); }

}  // namespace art

#pragma once
// The brown texture of the play panel. The game tiles HIG2 over the whole panel, so every picture
// that stands on the panel is drawn over the very texture it will cover, cut out at its place:
// their edges then join the panel without a seam.
#include "image.h"

namespace art {

// HIG2 as the game loads it (256 colours).
const Image& panelTile();
// The tiled panel under the rectangle (x, y, w, h) of the play panel.
Image panelPatch(int x, int y, int w, int h);
// The texture's average colour, for edges that blend into it.
Rgb panelColour();

}  // namespace art

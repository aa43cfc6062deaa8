#pragma once
// Toolkit internals: the enlargement of composed pictures and pointers by whole pixels.
#include <SDL.h>

#include "geometry.h"

namespace ui {

// Copies `area` of `from` into `to` enlarged `scale` times (nearest neighbour): the pixel (x, y)
// fills the block from (x * scale, y * scale) to ((x + 1) * scale, (y + 1) * scale), cut at the
// edge of `to`. `to` may have another pixel format than `from`.
void copyEnlarged(SDL_Surface* from, Rect area, SDL_Surface* to, int scale);
// The same with the area's top-left pixel put at `at` (in pixels of `from`, enlarged with the rest).
void copyEnlarged(SDL_Surface* from, Rect area, SDL_Surface* to, Point at, int scale);

// A new surface of `from`'s format holding all of it enlarged `scale` times; the caller frees it.
SDL_Surface* enlarged(SDL_Surface* from, int scale);

}  // namespace ui

#pragma once
// Rendered lines of text, kept so that repainting a window does not render its labels anew.
#include <SDL_ttf.h>

#include <string>

#include "geometry.h"

namespace ui {

// The text in the face, set to `size`, as the anti-aliased coverage of its glyphs, one byte a pixel
// (the colour is the drawing's), or null when nothing of it is visible. The surface stays owned by
// the cache and is valid until the next call.
SDL_Surface* renderedText(TTF_Font* face, int size, const std::string& utf8);

// The bytes of the surfaces kept now: what the kept texts cost in memory.
long long renderedTextBytes();

}  // namespace ui

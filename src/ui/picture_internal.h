#pragma once
// Pixel access on the surfaces behind pictures: 24-bit (bytes in red, green, blue order), or read
// from 8-bit palette ones.
#include <SDL.h>

#include <cstdint>

#include "geometry.h"

namespace ui {

inline std::uint8_t* pixelAddress(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 3;
}

// A palette picture's pixel is its index into the palette.
inline Color readPixel(SDL_Surface* s, int x, int y) {
    if (s->format->BytesPerPixel == 1) {
        const SDL_Color c = s->format->palette->colors[static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x]];
        return Color{c.r, c.g, c.b};
    }
    const std::uint8_t* p = pixelAddress(s, x, y);
    return Color{p[0], p[1], p[2]};
}

inline void writePixel(SDL_Surface* s, int x, int y, Color c) {
    std::uint8_t* p = pixelAddress(s, x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

inline Uint32 mapColor(SDL_Surface* s, Color c) { return SDL_MapRGB(s->format, c.r, c.g, c.b); }

inline SDL_Rect toSdl(Rect r) { return SDL_Rect{r.left, r.top, r.width(), r.height()}; }

}  // namespace ui

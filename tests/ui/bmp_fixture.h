#pragma once
// BMP files made in memory, so picture tests need none of the game's artwork.
#include <SDL.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "ui/geometry.h"

namespace bmp_fixture {

inline std::vector<std::uint8_t> save(SDL_Surface* surface) {
    std::vector<std::uint8_t> buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (SDL_SaveBMP_RW(surface, rw, 0) != 0) throw std::runtime_error(SDL_GetError());
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

// A 256-colour BMP whose pixel (x, y) has palette entry `indexAt(x, y)`.
template <typename IndexAt>
std::vector<std::uint8_t> palette(int width, int height, const std::vector<ui::Color>& colours, IndexAt indexAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    std::vector<SDL_Color> entries;
    entries.reserve(colours.size());
    for (ui::Color c : colours) entries.push_back(SDL_Color{c.r, c.g, c.b, 255});
    SDL_SetPaletteColors(s->format->palette, entries.data(), 0, static_cast<int>(entries.size()));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x] = indexAt(x, y);
    }
    auto bytes = save(s);
    SDL_FreeSurface(s);
    return bytes;
}

// A 24-bit BMP with pixel (x, y) of colour `colourAt(x, y)`.
template <typename ColourAt>
std::vector<std::uint8_t> trueColour(int width, int height, ColourAt colourAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const ui::Color c = colourAt(x, y);
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    auto bytes = save(s);
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace bmp_fixture

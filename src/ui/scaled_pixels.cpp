/*
 * Enlarges pixels by a whole factor without smoothing: each one becomes a square of scale by scale
 * equal pixels. copyEnlarged() converts an area to the target's format and writes it into an
 * existing surface, while enlarged() returns a new surface in the source's format. Both end in
 * enlargeSameFormat(), which widens a row once and then copies it for each of its repetitions.
 */
#include "scaled_pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "picture_internal.h"

namespace ui {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Widens one row: every pixel of `bytes` bytes is written `scale` times side by side.
void widenRow(const std::uint8_t* from, int pixels, int bytes, std::uint8_t* to, int scale) {
    // Four-byte pixels are written as whole words, which needs both rows aligned for them.
    // std::fill_n returns the end of what it wrote, where the next pixel goes on.
    if (bytes == 4) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from);
        auto* out = reinterpret_cast<std::uint32_t*>(to);
        for (int x = 0; x < pixels; ++x) out = std::fill_n(out, scale, in[x]);
        return;
    }
    for (int x = 0; x < pixels; ++x)
        for (int k = 0; k < scale; ++k, to += bytes) std::memcpy(to, from + x * bytes, static_cast<std::size_t>(bytes));
}

// Enlarges all of `from` into `to` at (left, top), where `to` has `from`'s pixel format; rows and
// columns beyond `to`'s edge are left out.
void enlargeSameFormat(SDL_Surface* from, SDL_Surface* to, int left, int top, int scale) {
    const int bytes = from->format->BytesPerPixel;
    // Rounded up, so that a pixel cut by the right edge is still widened. With 10 target pixels
    // left and scale 4, 3 columns give 12 pixels, of which widthInTarget copies 10. Only the right
    // and bottom edges are cut: left and top must not be negative.
    const int columns = std::min(from->w, (to->w - left + scale - 1) / scale);
    const int widthInTarget = std::min(columns * scale, to->w - left);
    std::basic_string<std::uint8_t> wide(static_cast<std::size_t>(columns * scale * bytes), 0);
    for (int y = 0; y < from->h; ++y) {
        widenRow(static_cast<const std::uint8_t*>(from->pixels) + y * from->pitch, columns, bytes, wide.data(), scale);
        for (int k = 0; k < scale; ++k) {
            const int row = top + y * scale + k;
            // All later rows lie lower still, so the whole copy is finished.
            if (row >= to->h) return;
            auto* target = static_cast<std::uint8_t*>(to->pixels) + row * to->pitch + left * bytes;
            std::memcpy(target, wide.data(), static_cast<std::size_t>(widthInTarget * bytes));
        }
    }
}

}  // namespace

void copyEnlarged(SDL_Surface* from, Rect area, SDL_Surface* to, int scale) {
    // The area keeps its place in enlarged coordinates: one starting at (10, 5) lands at (30, 15)
    // with scale 3.
    copyEnlarged(from, area, to, Point{area.left, area.top}, scale);
}

void copyEnlarged(SDL_Surface* from, Rect area, SDL_Surface* to, Point at, int scale) {
    // `at` counts in pixels before enlargement. A start beyond the right or bottom edge has to
    // stop here, because enlargeSameFormat() expects at least one column to fit.
    if (isEmpty(area) || at.x * scale >= to->w || at.y * scale >= to->h) return;
    // The area in the target's own format first, so that the enlargement only copies bytes.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> part(
        SDL_CreateRGBSurfaceWithFormat(0, area.width(), area.height(), to->format->BitsPerPixel, to->format->format));
    if (!part) throw std::runtime_error(std::string("cannot enlarge the picture: ") + SDL_GetError());
    SDL_Rect source = toSdl(area);
    SDL_BlitSurface(from, &source, part.get(), nullptr);
    // SDL allows direct access to the pixels of some surfaces only while they are locked.
    if (SDL_MUSTLOCK(to)) SDL_LockSurface(to);
    enlargeSameFormat(part.get(), to, at.x * scale, at.y * scale, scale);
    if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
}

// The caller owns the returned surface and must free it with SDL_FreeSurface.
SDL_Surface* enlarged(SDL_Surface* from, int scale) {
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, from->w * scale, from->h * scale, from->format->BitsPerPixel,
                                                     from->format->format);
    if (!to) throw std::runtime_error(std::string("cannot enlarge the picture: ") + SDL_GetError());
    enlargeSameFormat(from, to, 0, 0, scale);
    return to;
}

}  // namespace ui

// Canvas: drawing state, clipping, pixels, picture copies and text. The shapes are in
// canvas_shapes.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/font_internal.h"
#include "ui/picture.h"
#include "ui/picture_internal.h"
#include "ui/rendered_text_internal.h"

namespace ui {
namespace {

// Points SDL's own clipping at our clip rectangle for one blit.
void applyClip(SDL_Surface* target, Rect clip) {
    const SDL_Rect r = toSdl(clip);
    SDL_SetClipRect(target, &r);
}

// Nearest-pixel scaling of `source` of one surface into `dest` of another, within `clip`; with a
// key colour, source pixels of that colour are left out.
void scaledCopy(SDL_Surface* target, Rect clip, Rect dest, SDL_Surface* from, Rect source, const Color* key) {
    if (isEmpty(dest) || isEmpty(source)) return;
    const Rect area = intersect(dest, clip);
    for (int y = area.top; y < area.bottom; ++y) {
        const int sy =
            source.top + static_cast<int>(static_cast<long long>(y - dest.top) * source.height() / dest.height());
        if (sy < 0 || sy >= from->h) continue;
        for (int x = area.left; x < area.right; ++x) {
            const int sx =
                source.left + static_cast<int>(static_cast<long long>(x - dest.left) * source.width() / dest.width());
            if (sx < 0 || sx >= from->w) continue;
            const Color c = readPixel(from, sx, sy);
            if (key != nullptr && c == *key) continue;
            writePixel(target, x, y, c);
        }
    }
}

// A width of the face's natural cut as the font draws it.
int condensed(int width, const Font& font) { return font.width == 100 ? width : (width * font.width + 50) / 100; }

void fillArea(SDL_Surface* target, Rect area, Color c) {
    if (isEmpty(area)) return;
    SDL_Rect sdl = toSdl(area);
    SDL_FillRect(target, &sdl, mapColor(target, c));
}

// The coverage of the glyphs at column `column` of a box of `width` columns they are squeezed into:
// the mean over the glyph pixels the column spans, the ones at its ends in part.
int squeezedCoverage(const std::uint8_t* row, int glyphWidth, int width, int column) {
    const double from = static_cast<double>(column) * glyphWidth / width;
    const double to = static_cast<double>(column + 1) * glyphWidth / width;
    double sum = 0;
    for (int sx = static_cast<int>(from); sx < std::min(glyphWidth, static_cast<int>(std::ceil(to))); ++sx) {
        const double share = std::min(to, sx + 1.0) - std::max(from, static_cast<double>(sx));
        sum += share * static_cast<double>(row[sx]);
    }
    return static_cast<int>(std::lround(sum / (to - from)));
}

// Mixes the text colour into the target by the coverage of each glyph pixel, the glyphs squeezed to
// the box's width. SDL's own blit from ARGB onto 24-bit pixels takes its slow general path, more
// than twice as slow as this loop.
void blendGlyphs(SDL_Surface* target, Rect area, Rect box, SDL_Surface* glyphs, Color c) {
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(glyphs->pixels) + (y - box.top) * glyphs->pitch;
        for (int x = area.left; x < area.right; ++x) {
            const int a = box.width() == glyphs->w ? row[x - box.left]
                                                   : squeezedCoverage(row, glyphs->w, box.width(), x - box.left);
            if (a == 0) continue;
            std::uint8_t* p = pixelAddress(target, x, y);
            p[0] = static_cast<std::uint8_t>(p[0] + (c.r - p[0]) * a / 255);
            p[1] = static_cast<std::uint8_t>(p[1] + (c.g - p[1]) * a / 255);
            p[2] = static_cast<std::uint8_t>(p[2] + (c.b - p[2]) * a / 255);
        }
    }
}

}  // namespace

Rect Canvas::clipRect() const {
    const Rect all = picture_.bounds();
    return clip_ ? intersect(*clip_, all) : all;
}

void Canvas::setClipRect(Rect r) { clip_ = r; }

Color Canvas::pixel(int x, int y) const {
    if (!picture_.bounds().contains(x, y)) return colors::black;
    return readPixel(picture_.surface(), x, y);
}

void Canvas::setPixel(int x, int y, Color c) {
    if (!clipRect().contains(x, y)) return;
    writePixel(picture_.pixelsToChange(), x, y, c);
    picture_.changed(Rect{x, y, x + 1, y + 1});
}

void Canvas::fillRect(Rect r) {
    const Rect area = intersect(r, clipRect());
    if (isEmpty(area)) return;
    fillArea(picture_.pixelsToChange(), area, brush.color);
    picture_.changed(area);
}

void Canvas::draw(int x, int y, const Picture& picture) { draw(x, y, picture, picture.transparent); }

void Canvas::draw(int x, int y, const Picture& picture, bool transparent) {
    if (picture.empty() || picture_.empty()) return;
    SDL_Surface* source = picture.surface();
    SDL_Surface* target = picture_.pixelsToChange();
    if (transparent) SDL_SetColorKey(source, SDL_TRUE, mapColor(source, picture.transparentColor()));
    applyClip(target, clipRect());
    SDL_Rect at{x, y, 0, 0};
    SDL_BlitSurface(source, nullptr, target, &at);
    SDL_SetClipRect(target, nullptr);
    if (transparent) SDL_SetColorKey(source, SDL_FALSE, 0);
    picture_.changed(intersect(Rect{x, y, x + picture.width(), y + picture.height()}, clipRect()));
}

void Canvas::stretchDraw(Rect dest, const Picture& picture) { stretchDraw(dest, picture, picture.transparent); }

void Canvas::stretchDraw(Rect dest, const Picture& picture, bool transparent) {
    if (picture.empty() || picture_.empty()) return;
    const Color key = picture.transparentColor();
    scaledCopy(picture_.pixelsToChange(), clipRect(), dest, picture.surface(), picture.bounds(),
               transparent ? &key : nullptr);
    picture_.changed(intersect(dest, clipRect()));
}

void Canvas::copyRect(Rect dest, const Picture& from, Rect source) {
    if (from.empty() || picture_.empty()) return;
    if (dest.width() == source.width() && dest.height() == source.height()) {
        // The common case, the score digits: an unscaled copy, done by SDL.
        SDL_Surface* target = picture_.pixelsToChange();
        applyClip(target, clipRect());
        SDL_Rect src = toSdl(source);
        SDL_Rect at{dest.left, dest.top, 0, 0};
        SDL_BlitSurface(from.surface(), &src, target, &at);
        SDL_SetClipRect(target, nullptr);
    } else {
        scaledCopy(picture_.pixelsToChange(), clipRect(), dest, from.surface(), source, nullptr);
    }
    picture_.changed(intersect(dest, clipRect()));
}

void Canvas::textOut(int x, int y, std::string_view text) {
    if (text.empty() || picture_.empty()) return;
    SDL_Surface* glyphs = renderedText(ttfFont(font), ttfSize(font), std::string(text));
    if (glyphs == nullptr) return;  // nothing visible in it (zero width)
    const Rect box{x, y, x + condensed(glyphs->w, font), y + glyphs->h};
    if (!brush.clear) fillArea(picture_.pixelsToChange(), intersect(box, clipRect()), brush.color);
    blendGlyphs(picture_.pixelsToChange(), intersect(box, clipRect()), box, glyphs, font.color);
    picture_.changed(intersect(box, clipRect()));
}

int Canvas::textWidth(std::string_view text) const {
    if (text.empty()) return 0;
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(ttfFont(font), std::string(text).c_str(), &w, &h);
    return condensed(w, font);
}

int Canvas::textHeight(std::string_view) const { return TTF_FontHeight(ttfFont(font)); }

}  // namespace ui

/*
 * Manages the SDL surface behind a picture, whether it is made blank, copied, resized or decoded
 * from the BMP bytes of an embedded resource. A null surface stands for a picture without size.
 * Assigning, loading and resizing get the new surface ready before they free the old one, and then
 * call changed(), which records the area and tells onChange. A palette bitmap stays at 8 bits a
 * pixel until pixelsToChange() is asked for a surface to draw into.
 */
#include "ui/picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/memory.h"
#include "platform/translation.h"
#include "resources/resources.h"
#include "ui/picture_internal.h"

namespace ui {
namespace {

SDL_Surface* newSurface(int width, int height, Color fill) {
    // No surface is made for an empty size; width() and height() then report 0 for the picture,
    // whatever was asked for.
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (s == nullptr)
        throw std::runtime_error(platform::trFormat("Bild kann nicht angelegt werden: %s", SDL_GetError()));
    SDL_FillRect(s, nullptr, mapColor(s, fill));
    return s;
}

// The copy is always 24-bit, even when the source is an 8-bit palette picture. The caller owns it.
SDL_Surface* copyOf(SDL_Surface* s) {
    if (s == nullptr) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    if (copy == nullptr)
        throw std::runtime_error(platform::trFormat("Bild kann nicht kopiert werden: %s", SDL_GetError()));
    return copy;
}

}  // namespace

Picture::Picture() : canvas_(*this) {}

Picture::Picture(int width, int height, Color fill) : surface_(newSurface(width, height, fill)), canvas_(*this) {}

Picture::~Picture() { SDL_FreeSurface(surface_); }

// The canvas is bound to this picture and only takes over the other's settings one by one, because
// a Canvas holds a reference to the picture it draws on. onChange is not copied, so a copy does
// not notify the original's listener.
Picture::Picture(const Picture& other)
    : transparent(other.transparent), surface_(copyOf(other.surface_)), canvas_(*this) {
    canvas_.pen = other.canvas_.pen;
    canvas_.brush = other.canvas_.brush;
    canvas_.font = other.canvas_.font;
}

Picture& Picture::operator=(const Picture& other) {
    if (this == &other) return *this;
    // Copied before the old surface is freed: if the copy fails and throws, this picture keeps its
    // pixels.
    SDL_Surface* copy = copyOf(other.surface_);
    SDL_FreeSurface(surface_);
    surface_ = copy;
    transparent = other.transparent;
    changed();
    return *this;
}

Picture Picture::fromResource(std::string_view name) {
    Picture p;
    p.loadFromResource(name);
    return p;
}

Picture Picture::fromResource(int number) { return fromResource(std::to_string(number)); }

namespace {

// A picture with words comes in the player's language where its set has it ("en/NEU"), else in German.
std::span<const std::uint8_t> resourceBytes(std::string_view name) {
    const std::string language = platform::language();
    const std::string own = language + "/" + std::string(name);
    const bool translated = !language.empty() && resources::has(resources::Kind::bitmap, own);
    return resources::find(resources::Kind::bitmap, translated ? std::string_view(own) : name);
}

std::int32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The lowest byte comes first: 0x40, 0x01, 0, 0 gives 0x140, which is 320. The caller must
    // make sure that four bytes are there from `at` on.
    return static_cast<std::int32_t>(std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
                                     std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24);
}

}  // namespace

void Picture::loadFromResource(std::string_view name) {
    const auto bytes = resourceBytes(name);
    loadFromBmp(bytes);
    // The decoded pixels are what is used from now on; the file's pages are read again if ever needed.
    platform::dropFilePages(bytes);
}

void Picture::loadFromResource(int number) { loadFromResource(std::to_string(number)); }

// The file header (14 bytes), then the info header with the width and the height; a negative height
// is a picture stored top row first.
Point Picture::resourceSize(std::string_view name) {
    const auto bytes = resourceBytes(name);
    constexpr std::size_t widthAt = 18, heightAt = 22;
    // The height is the last field read, four bytes from offset 22, so at least 26 bytes are
    // needed.
    if (bytes.size() < heightAt + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        throw std::runtime_error(platform::trFormat("Bitmap kann nicht gelesen werden: %s", std::string(name).c_str()));
    const std::int32_t height = littleEndian32(bytes, heightAt);
    return Point{littleEndian32(bytes, widthAt), height < 0 ? -height : height};
}

void Picture::loadFromBmp(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the reader, also when loading fails. The bytes are read in place and
    // are not needed once this call returns.
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (loaded == nullptr)
        throw std::runtime_error(platform::trFormat("Bitmap kann nicht gelesen werden: %s", SDL_GetError()));
    // A palette picture keeps its one byte a pixel until something draws into it; every other
    // picture becomes plain 24-bit pixels, so pictures read and draw alike.
    SDL_Surface* kept = loaded->format->BytesPerPixel == 1 && loaded->format->palette != nullptr
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    // Freed before the check below, so a failed conversion leaves nothing behind, and the picture
    // still has its former surface.
    if (kept != loaded) SDL_FreeSurface(loaded);
    if (kept == nullptr)
        throw std::runtime_error(platform::trFormat("Bitmap kann nicht umgewandelt werden: %s", SDL_GetError()));
    SDL_FreeSurface(surface_);
    surface_ = kept;
    changed();
}

int Picture::width() const { return surface_ == nullptr ? 0 : surface_->w; }

int Picture::height() const { return surface_ == nullptr ? 0 : surface_->h; }

void Picture::setSize(int width, int height) {
    // An unchanged size returns at once: the pixels stay and onChange is not called.
    if (width == this->width() && height == this->height()) return;
    SDL_Surface* resized = newSurface(width, height, colors::white);
    if (resized != nullptr && surface_ != nullptr) {
        // One rectangle serves as source and target, since the kept area stays at the top left.
        // Going from 100 x 50 to 60 x 80 copies 60 x 50 and leaves the lower 30 rows white. The
        // blit also turns palette pixels into 24-bit ones.
        SDL_Rect kept{0, 0, std::min(width, surface_->w), std::min(height, surface_->h)};
        SDL_BlitSurface(surface_, &kept, resized, &kept);
    }
    SDL_FreeSurface(surface_);
    surface_ = resized;
    changed();
}

Color Picture::transparentColor() const { return empty() ? colors::white : readPixel(surface_, 0, height() - 1); }

Color Picture::pixel(int x, int y) const { return canvas_.pixel(x, y); }

void Picture::setPixel(int x, int y, Color c) { canvas_.setPixel(x, y, c); }

// Converting frees the old surface, so a pointer taken from surface() earlier may no longer be
// used. The result is null for a picture without a surface. Nothing is reported here; whoever
// draws calls changed() afterwards.
SDL_Surface* Picture::pixelsToChange() {
    if (surface_ != nullptr && surface_->format->BytesPerPixel != 3) {
        SDL_Surface* plain = copyOf(surface_);
        SDL_FreeSurface(surface_);
        surface_ = plain;
    }
    return surface_;
}

void Picture::changed() { changed(bounds()); }

void Picture::changed(Rect area) {
    // Stored before the call, so that the handler can already ask changedArea().
    changedArea_ = area;
    if (onChange) onChange();
}

}  // namespace ui

/*
 * Keeps each picture as a Cairo surface with a context on it, and reads or writes its single
 * pixels. Vector drawing goes through the context, while get and set reach the surface memory
 * through row and convert between Cairo's premultiplied words and plain 8-bit colour. Flushing
 * before that access and marking the surface dirty after a write keep the two ways in step.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace art {

Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// A factor of 0.5 halves each component; 1.5 moves halfway to white, and 2 or more gives pure
// white.
Rgb shade(Rgb c, double factor) {
    if (factor <= 1.0) return {c.r * factor, c.g * factor, c.b * factor};
    return mix(c, {1, 1, 1}, std::min(1.0, factor - 1.0));
}

void setSource(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports a refused size through the surface's status, not a null pointer, so without
    // this check the failure would pass unnoticed.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height));
}

Image::Image(Image&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    // Cleared so that the moved-from picture's destructor releases nothing.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

Image& Image::operator=(Image&& other) noexcept {
    // The old surface passes to `other`, whose destructor releases it.
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

Image::~Image() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

std::uint32_t* Image::row(int y) const {
    cairo_surface_flush(surface_);
    auto* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<std::uint32_t*>(data +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

Pixel Image::get(int x, int y) const {
    const std::uint32_t v = row(y)[x];
    const int a = v >> 24;
    if (a == 0) return {0, 0, 0, 0};
    // Divides the alpha back out, rounded: a stored 64 under alpha 128 gives (64 * 255 + 64) / 128
    // = 128.
    auto un = [a](int c) { return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a)); };
    return {un((v >> 16) & 255), un((v >> 8) & 255), un(v & 255), static_cast<std::uint8_t>(a)};
}

void Image::set(int x, int y, Pixel p) {
    auto pre = [&p](int c) { return static_cast<std::uint32_t>((c * p.a + 127) / 255); };
    row(y)[x] = (static_cast<std::uint32_t>(p.a) << 24) | (pre(p.r) << 16) | (pre(p.g) << 8) | pre(p.b);
    cairo_surface_mark_dirty(surface_);
}

void Image::fill(Rgb c) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    setSource(cr_, c);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Image::draw(const Image& other, double x, double y) {
    cairo_save(cr_);
    cairo_set_source_surface(cr_, other.surface_, x, y);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

Image Image::crop(int x, int y, int width, int height) const {
    Image out(width, height);
    // SOURCE copies alpha unchanged, and parts of the rectangle outside this picture come out
    // transparent.
    cairo_set_operator(out.cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(out.cr_, surface_, -x, -y);
    cairo_paint(out.cr_);
    cairo_set_operator(out.cr_, CAIRO_OPERATOR_OVER);
    return out;
}

void keyOut(Image& img, Rgb behind, Rgb key) {
    const Pixel k{static_cast<std::uint8_t>(std::lround(key.r * 255)),
                  static_cast<std::uint8_t>(std::lround(key.g * 255)),
                  static_cast<std::uint8_t>(std::lround(key.b * 255)), 255};
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            Pixel p = img.get(x, y);
            if (p.a < 128) {
                img.set(x, y, k);
                continue;
            }
            const double a = p.a / 255.0;
            auto over = [a](std::uint8_t c, double b) {
                return static_cast<std::uint8_t>(std::lround(c * a + b * 255 * (1 - a)));
            };
            Pixel q{over(p.r, behind.r), over(p.g, behind.g), over(p.b, behind.b), 255};
            // One step of green keeps a covered pixel from being cut out. The direction depends on
            // the half it lies in, so 0 becomes 1 and 255 becomes 254 without wrapping.
            if (q.sameColour(k)) q.g = q.g > 127 ? q.g - 1 : q.g + 1;
            img.set(x, y, q);
        }
    }
}

}  // namespace art

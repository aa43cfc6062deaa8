#pragma once
// A picture being drawn: a Cairo ARGB surface with its drawing context, plus the pixel access the
// generator needs for textures, colour keys and cut-outs.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

// A colour with components from 0 to 1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb rgb(int r, int g, int b);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, t = 1 gives b
Rgb shade(Rgb c, double factor);  // factor < 1 darker, > 1 towards white
void setSource(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// One pixel, 8 bits per component, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool sameColour(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

class Image {
public:
    Image(int width, int height);  // fully transparent
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    Pixel get(int x, int y) const;
    void set(int x, int y, Pixel p);
    void fill(Rgb c);
    // Draws another picture at (x, y), blended by its alpha.
    void draw(const Image& other, double x, double y);
    Image crop(int x, int y, int width, int height) const;
    Image copy() const { return crop(0, 0, width_, height_); }

private:
    std::uint32_t* row(int y) const;
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Pictures drawn with a transparent colour leave out the colour of their bottom-left pixel. This
// turns a drawing on a transparent ground into such a picture: pixels covered less than half become
// the key colour, the rest are laid over `behind` (the colour the picture will mostly stand on, so
// the soft edges blend into it) and, should one of them equal the key by chance, nudged off it.
void keyOut(Image& img, Rgb behind, Rgb key);

}  // namespace art

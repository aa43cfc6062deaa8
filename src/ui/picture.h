#pragma once
// A 24-bit RGB picture with its drawing surface. Pictures come from the embedded resources
// (by number or by name, case-insensitively) or are made empty and drawn on. A picture marked
// transparent is drawn without the pixels of the colour of its bottom-left pixel.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "font.h"
#include "geometry.h"

struct SDL_Surface;

namespace ui {

class Picture;

struct Pen {
    Color color = colors::black;
    int width = 1;
};

struct Brush {
    Color color = colors::white;
    // No fill: rectangles and ellipses draw only their outline, text has a transparent background.
    bool clear = false;
};

// Drawing operations follow the classic GDI rules: a line leaves out its end point; rectangles and
// ellipses take a bounding box whose right and bottom edges are exclusive, the outline drawn with
// the pen and the inside filled with the brush unless it is clear.
class Canvas {
public:
    explicit Canvas(Picture& owner) : picture_(owner) {}

    Pen pen;
    Brush brush;
    Font font;

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    Point penPos() const { return penPos_; }
    void rectangle(int left, int top, int right, int bottom);
    void rectangle(Rect r) { rectangle(r.left, r.top, r.right, r.bottom); }
    void ellipse(int left, int top, int right, int bottom);
    // Fills with the brush colour, no outline.
    void fillRect(Rect r);
    // Draws the whole picture with its top-left corner at (x, y), honouring its transparency.
    void draw(int x, int y, const Picture& picture);
    // The same, left out or not as `transparent` says (a control's own transparency setting).
    void draw(int x, int y, const Picture& picture, bool transparent);
    // Draws the picture scaled to fill `dest`, honouring its transparency.
    void stretchDraw(Rect dest, const Picture& picture);
    void stretchDraw(Rect dest, const Picture& picture, bool transparent);
    // Copies `source` of another picture into `dest` (scaled when the sizes differ), opaque.
    void copyRect(Rect dest, const Picture& from, Rect source);
    // UTF-8 text with its top-left corner at (x, y) in the canvas font; the background is the
    // brush colour unless the brush is clear.
    void textOut(int x, int y, std::string_view text);
    int textWidth(std::string_view text) const;
    int textHeight(std::string_view text) const;
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

    // Drawing stays inside this rectangle (the whole picture unless narrowed); a control narrows it
    // to its own bounds while it paints, so nothing spills over its neighbours.
    Rect clipRect() const;
    void setClipRect(Rect r);
    void resetClipRect() { clip_.reset(); }

private:
    Picture& picture_;
    Point penPos_;
    std::optional<Rect> clip_;
};

class Picture {
public:
    Picture();
    Picture(int width, int height, Color fill = colors::white);
    ~Picture();
    // A copy has its own pixels and the source's canvas settings. Assigning replaces size, pixels and
    // transparency but keeps the target's canvas settings and onChange, and reports the change.
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    static Picture fromResource(std::string_view name);
    static Picture fromResource(int number);
    // Replaces size and pixels with those of the named resource (the picture object stays the same).
    void loadFromResource(std::string_view name);
    void loadFromResource(int number);
    // Loads a BMP (24-bit or palette) from memory.
    void loadFromBmp(std::span<const std::uint8_t> bytes);
    // The size of the named resource's picture, read from its header without decoding it.
    static Point resourceSize(std::string_view name);

    int width() const;
    int height() const;
    bool empty() const { return width() == 0 || height() == 0; }
    // New size; the kept area keeps its pixels, new area is white.
    void setSize(int width, int height);
    Rect bounds() const { return Rect{0, 0, width(), height()}; }

    bool transparent = false;
    // The colour left out by a transparent draw: that of the bottom-left pixel.
    Color transparentColor() const;

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // Every change of the pixels calls this, so a control showing the picture can repaint.
    std::function<void()> onChange;
    // A change of the whole picture (new size or pixels), or of only `area` of it.
    void changed();
    void changed(Rect area);
    // What the last change touched, so that onChange can repaint just that part.
    Rect changedArea() const { return changedArea_; }

    // Toolkit internals: the SDL surface behind the picture, 24-bit RGB, or 8-bit with its palette
    // for a palette BMP that nothing has drawn into (a third of the memory); the surface to draw
    // into, made 24-bit first.
    SDL_Surface* surface() const { return surface_; }
    SDL_Surface* pixelsToChange();

private:
    SDL_Surface* surface_ = nullptr;
    Canvas canvas_;
    Rect changedArea_;
};

}  // namespace ui

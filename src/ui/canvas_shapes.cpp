// Lines, rectangles and ellipses by the classic GDI rules: a line leaves out its end point, a
// bounding box leaves out its right and bottom edges. Pens wider than one pixel are round, centred
// on the thin outline, and draw the whole line including its end.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ui/picture.h"
#include "ui/picture_internal.h"

namespace ui {
namespace {

struct Plotter {
    SDL_Surface* surface;
    Rect clip;
    Color color;
    int width;

    void dot(int x, int y) const {
        if (clip.contains(x, y)) writePixel(surface, x, y, color);
    }

    void span(int y, int x0, int x1) const {
        for (int x = x0; x <= x1; ++x) dot(x, y);
    }

    // A round pen tip: for an even width it is centred on the pixel's top-left corner, for an odd
    // one on the pixel itself.
    void stamp(int x, int y) const {
        if (width <= 1) {
            dot(x, y);
            return;
        }
        const double r = width / 2.0;
        const double centre = width % 2 == 0 ? 0.5 : 0.0;
        const int from = -(width / 2);
        for (int dy = from; dy < from + width; ++dy) {
            for (int dx = from; dx < from + width; ++dx) {
                const double ex = dx + centre;
                const double ey = dy + centre;
                if (ex * ex + ey * ey <= r * r) dot(x + dx, y + dy);
            }
        }
    }
};

// Steps along the longer axis from (x0, y0) towards (x1, y1), the shorter axis rounded to the
// nearest pixel and a tie kept on the side of the start; the end point is visited only when
// `withEnd`.
void line(const Plotter& p, int x0, int y0, int x1, int y1, bool withEnd) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    auto rounded = [steps](int i, int d) {
        const int magnitude = (2 * i * std::abs(d) + steps - 1) / (2 * steps);
        return d < 0 ? -magnitude : magnitude;
    };
    for (int i = 0; i < steps; ++i) {
        if (std::abs(dx) >= std::abs(dy)) {
            p.stamp(x0 + (dx < 0 ? -i : i), y0 + rounded(i, dy));
        } else {
            p.stamp(x0 + rounded(i, dx), y0 + (dy < 0 ? -i : i));
        }
    }
    if (withEnd) p.stamp(x1, y1);
}

// Per row of an ellipse of centre (cx, cy) and radii (rx, ry): the columns whose pixel centres lie
// inside it, as first and last column; empty rows have first > last.
struct Span {
    int first = 0, last = -1;
    bool contains(int x) const { return x >= first && x <= last; }
};

Span ellipseRow(double cx, double cy, double rx, double ry, int y) {
    const double dy = y + 0.5 - cy;
    if (rx <= 0 || ry <= 0 || std::abs(dy) >= ry) return {};
    const double half = rx * std::sqrt(1.0 - (dy / ry) * (dy / ry));
    // Strictly inside, so that a curve grazing a pixel centre leaves no lone pixel sticking out.
    return {static_cast<int>(std::floor(cx - half - 0.5)) + 1, static_cast<int>(std::ceil(cx + half - 0.5)) - 1};
}

// The inside of the ellipse in a box, made to touch all four sides of the box as GDI's does: the
// middle rows run the full width and every row holds at least the middle columns.
std::vector<Span> ellipseRows(Rect box) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    std::vector<Span> rows;
    for (int y = box.top; y < box.bottom; ++y) {
        Span s = ellipseRow(cx, cy, box.width() / 2.0, box.height() / 2.0, y);
        const int row = y - box.top;
        if (row == (box.height() - 1) / 2 || row == box.height() / 2) s = {box.left, box.right - 1};
        if (s.first > s.last) s = {box.left + (box.width() - 1) / 2, box.left + box.width() / 2};
        rows.push_back(s);
    }
    return rows;
}

Rect normalised(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return Rect{left, top, right, bottom};
}

// The pixels a shape drawn in `box` may touch: a wide pen spreads to both sides of its path.
Rect penArea(Rect box, int penWidth) {
    const int spread = std::max(1, penWidth) + 1;
    return Rect{box.left - spread, box.top - spread, box.right + spread, box.bottom + spread};
}

}  // namespace

void Canvas::moveTo(int x, int y) { penPos_ = Point{x, y}; }

void Canvas::lineTo(int x, int y) {
    if (!picture_.empty()) {
        const Plotter p{picture_.pixelsToChange(), clipRect(), pen.color, pen.width};
        line(p, penPos_.x, penPos_.y, x, y, pen.width > 1);
    }
    const Rect touched = penArea(normalised(penPos_.x, penPos_.y, x + 1, y + 1), pen.width);
    penPos_ = Point{x, y};
    picture_.changed(intersect(touched, clipRect()));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    const Rect box = normalised(left, top, right, bottom);
    if (box.width() == 0 || box.height() == 0 || picture_.empty()) return;
    if (!brush.clear) {
        const Plotter fill{picture_.pixelsToChange(), clipRect(), brush.color, 1};
        for (int y = box.top; y < box.bottom; ++y) fill.span(y, box.left, box.right - 1);
    }
    const Plotter p{picture_.pixelsToChange(), clipRect(), pen.color, pen.width};
    const int r = box.right - 1;
    const int b = box.bottom - 1;
    line(p, box.left, box.top, r, box.top, true);
    line(p, r, box.top, r, b, true);
    line(p, r, b, box.left, b, true);
    line(p, box.left, b, box.left, box.top, true);
    picture_.changed(intersect(penArea(box, pen.width), clipRect()));
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    const Rect box = normalised(left, top, right, bottom);
    if (box.width() == 0 || box.height() == 0 || picture_.empty()) return;
    const Plotter fill{picture_.pixelsToChange(), clipRect(), brush.color, 1};
    const Plotter outline{picture_.pixelsToChange(), clipRect(), pen.color, 1};
    const std::vector<Span> rows = ellipseRows(box);
    if (!brush.clear) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            fill.span(box.top + static_cast<int>(i), rows[i].first, rows[i].last);
    }
    if (pen.width <= 1) {
        // The outline is every inside pixel with a side neighbour outside.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Span above = i > 0 ? rows[i - 1] : Span{};
            const Span below = i + 1 < rows.size() ? rows[i + 1] : Span{};
            for (int x = rows[i].first; x <= rows[i].last; ++x) {
                const bool edge = x == rows[i].first || x == rows[i].last || !above.contains(x) || !below.contains(x);
                if (edge) outline.dot(x, box.top + static_cast<int>(i));
            }
        }
    } else {
        // A ring of the pen's width centred on where the thin outline runs.
        const double cx = (box.left + box.right) / 2.0;
        const double cy = (box.top + box.bottom) / 2.0;
        const double grow = pen.width / 2.0 - 0.5;
        const double shrink = pen.width / 2.0 + 0.5;
        const double rx = box.width() / 2.0;
        const double ry = box.height() / 2.0;
        for (int y = box.top - pen.width; y < box.bottom + pen.width; ++y) {
            const Span outer = ellipseRow(cx, cy, rx + grow, ry + grow, y);
            const Span inner = ellipseRow(cx, cy, rx - shrink, ry - shrink, y);
            for (int x = outer.first; x <= outer.last; ++x) {
                if (!inner.contains(x)) outline.dot(x, y);
            }
        }
    }
    picture_.changed(intersect(penArea(box, pen.width), clipRect()));
}

}  // namespace ui

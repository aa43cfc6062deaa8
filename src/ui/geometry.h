#pragma once
// Plain value types shared by the toolkit and the game: colours, points, rectangles.
#include <algorithm>
#include <cstdint>

namespace ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

namespace colors {
constexpr Color black = rgb(0, 0, 0);
constexpr Color white = rgb(255, 255, 255);
constexpr Color yellow = rgb(255, 255, 0);
constexpr Color red = rgb(255, 0, 0);
}  // namespace colors

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// Right and bottom edges are exclusive, as everywhere in the game's drawing.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr bool isEmpty(Rect r) { return r.width() <= 0 || r.height() <= 0; }

// The part two rectangles share; where they do not overlap, an empty rectangle at the nearest corner.
constexpr Rect intersect(Rect a, Rect b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

}  // namespace ui

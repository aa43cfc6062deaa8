/*
 * Draws on small pictures in memory and reads the pixels back, which pins down to the pixel where
 * lines, boxes, ellipses and copied pictures land. Boxes are half open, so right and bottom name
 * the first column and row outside, and a thin line leaves out its end point. A canvas keeps its
 * pen, brush, clip rectangle and pen position between calls, so a test sets them before it draws.
 * The tests share no pictures, only constants and helpers, and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ui/picture.h"

namespace {

using ui::Color;
using ui::Picture;
using ui::Rect;
using PixelSet = std::set<std::pair<int, int>>;

// Background, pen and brush have colours that differ from one another and from the yellow and red
// used below, so the colour of a pixel tells what painted it.
constexpr Color kPaper = ui::colors::white;
constexpr Color kInk = ui::rgb(10, 20, 30);
constexpr Color kFill = ui::rgb(200, 100, 50);

// The match is exact, so a blended or smoothed pixel would be missing from the set. Being a set,
// the result does not depend on the order of drawing, and a comparison catches surplus pixels as
// well as missing ones.
PixelSet pixelsOf(const Picture& p, Color c) {
    PixelSet found;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            if (p.pixel(x, y) == c) found.insert({x, y});
        }
    }
    return found;
}

struct LineCase {
    ui::Point from, to;
    PixelSet expected;
};

// Direction matters: from 6 to 2 the line keeps x 6 and leaves out x 2. On the slope from (0,0) to
// (4,2), y steps once per two columns, at x 2. A line of no length paints nothing.
TEST(Canvas, ThinLinesLeaveOutTheirEndPoint) {
    const LineCase cases[] = {
        {{2, 2}, {6, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {{6, 2}, {2, 2}, {{6, 2}, {5, 2}, {4, 2}, {3, 2}}},
        {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {{0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{5, 0}, {1, 4}, {{5, 0}, {4, 1}, {3, 2}, {2, 3}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 4}, {4, 4}, {}},
    };
    for (const LineCase& c : cases) {
        Picture p(8, 8, kPaper);
        p.canvas().pen.color = kInk;
        p.canvas().moveTo(c.from.x, c.from.y);
        p.canvas().lineTo(c.to.x, c.to.y);
        EXPECT_EQ(pixelsOf(p, kInk), c.expected) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        // The pen moves to the end point although that pixel was left out, so a following lineTo
        // begins by painting it and joined lines have no gap.
        EXPECT_EQ(p.canvas().penPos(), c.to);
    }
}

// A width of 4 around y 10 covers two rows above, the row itself and one below, which is 8 to 11.
TEST(Canvas, WidePenDrawsAThickLineIncludingItsEnd) {
    Picture p(30, 20, kPaper);
    p.canvas().pen = ui::Pen{kInk, 4};
    p.canvas().moveTo(5, 10);
    p.canvas().lineTo(20, 10);
    for (int y = 8; y <= 11; ++y) EXPECT_EQ(p.pixel(12, y), kInk) << y;
    EXPECT_EQ(p.pixel(12, 7), kPaper);
    EXPECT_EQ(p.pixel(12, 12), kPaper);
    EXPECT_EQ(p.pixel(20, 10), kInk);
    // Half the width beyond the end at x 20 reaches 22 at most, so 23 stays paper.
    EXPECT_EQ(p.pixel(23, 10), kPaper);
}

TEST(Canvas, WidePenRectangleIsCentredOnTheThinOutline) {
    Picture p(24, 20, kPaper);
    p.canvas().pen = ui::Pen{kInk, 4};
    p.canvas().brush.clear = true;
    p.canvas().rectangle(2, 2, 20, 15);
    // The thin outline would run at x = 2 and 19, y = 2 and 14.
    for (int x : {0, 1, 2, 3, 17, 18, 19, 20}) EXPECT_EQ(p.pixel(x, 8), kInk) << x;
    // A stroke takes two pixels before the thin outline and one after it: x 2 becomes 0 to 3, x 19
    // becomes 17 to 20, and y 14 becomes 12 to 15. The clear brush leaves the middle unpainted.
    for (int x : {4, 10, 16, 21}) EXPECT_EQ(p.pixel(x, 8), kPaper) << x;
    for (int y : {0, 3, 12, 15}) EXPECT_EQ(p.pixel(10, y), kInk) << y;
    for (int y : {4, 11, 16}) EXPECT_EQ(p.pixel(10, y), kPaper) << y;
}

TEST(Canvas, RectangleOutlineLiesOnTheLastPixelsInsideTheBox) {
    Picture p(8, 8, kPaper);
    p.canvas().pen.color = kInk;
    p.canvas().brush.clear = true;
    p.canvas().rectangle(1, 1, 5, 5);
    PixelSet outline;
    // Corners are inserted twice and the set keeps one of each, so a box four pixels wide and high
    // has an outline of 12 pixels.
    for (int i = 1; i <= 4; ++i) outline.insert({{i, 1}, {i, 4}, {1, i}, {4, i}});
    EXPECT_EQ(pixelsOf(p, kInk), outline);
    EXPECT_EQ(p.pixel(2, 2), kPaper);

    // The same box again with a brush that is not clear: the fill takes just the 2 x 2 pixels
    // within and does not paint over the outline.
    p.canvas().brush = ui::Brush{kFill, false};
    p.canvas().rectangle(1, 1, 5, 5);
    EXPECT_EQ(pixelsOf(p, kInk), outline);
    EXPECT_EQ(pixelsOf(p, kFill), (PixelSet{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
}

// Only the brush is used, with no pen outline around it. The box from (1,2) to (3,4) therefore
// holds columns 1 and 2 of rows 2 and 3.
TEST(Canvas, FillRectFillsTheBoxWithoutItsRightAndBottomEdge) {
    Picture p(6, 6, kPaper);
    p.canvas().brush.color = kFill;
    p.canvas().fillRect(Rect{1, 2, 3, 4});
    EXPECT_EQ(pixelsOf(p, kFill), (PixelSet{{1, 2}, {2, 2}, {1, 3}, {2, 3}}));
}

TEST(Canvas, EllipseStaysInsideItsBoxAndTouchesEverySide) {
    // Odd and even sizes are mixed, down to a single pixel and a box only two rows high, where
    // rounding a radius could easily lose a side.
    const Rect boxes[] = {{11, 11, 39, 39}, {2, 3, 20, 14}, {10, 10, 17, 17},
                          {4, 4, 5, 5},     {4, 4, 6, 6},   {1, 20, 45, 22}};
    for (const Rect box : boxes) {
        for (const bool filled : {false, true}) {
            Picture p(50, 50, kPaper);
            p.canvas().pen.color = kInk;
            p.canvas().brush = ui::Brush{kFill, !filled};
            p.canvas().ellipse(box.left, box.top, box.right, box.bottom);
            const PixelSet ink = pixelsOf(p, kInk);
            // The start values lie outside the 50 x 50 picture, so an ellipse that painted nothing
            // gives a rectangle that matches no box.
            int left = 99, top = 99, right = -1, bottom = -1;
            for (auto [x, y] : ink) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
            EXPECT_EQ((Rect{left, top, right + 1, bottom + 1}), box) << box.left << "," << box.top;
            // Opposite points of the outline mirror each other about the box's centre.
            for (auto [x, y] : ink) {
                // The last column is right - 1, so x and its mirror add up to left + right - 1: in
                // the box from 11 to 39, column 11 pairs with 38.
                EXPECT_TRUE(ink.count({box.left + box.right - 1 - x, y})) << x << "," << y;
                EXPECT_TRUE(ink.count({x, box.top + box.bottom - 1 - y})) << x << "," << y;
            }
            // Tiny boxes are left out here because they may have no inside, and their corner can
            // belong to the outline, as in the box of one pixel.
            if (box.width() > 6 && box.height() > 6) {
                const Color centre = p.pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2);
                EXPECT_EQ(centre, filled ? kFill : kPaper);
                EXPECT_EQ(p.pixel(box.left, box.top), kPaper);  // corners stay outside the curve
            }
        }
    }
}

// The thin outline would touch x 11 on the middle row. The ring has to cover 10 to 13 and be gone
// at 8 and 14; x 9 is not tested.
TEST(Canvas, WideEllipseOutlineIsARingAroundTheThinOne) {
    Picture p(50, 50, kPaper);
    p.canvas().pen = ui::Pen{kInk, 4};
    p.canvas().brush.clear = true;
    p.canvas().ellipse(11, 11, 39, 39);
    for (int x = 10; x <= 13; ++x) EXPECT_EQ(p.pixel(x, 25), kInk) << x;
    EXPECT_EQ(p.pixel(14, 25), kPaper);
    EXPECT_EQ(p.pixel(8, 25), kPaper);
    EXPECT_EQ(p.pixel(25, 25), kPaper);
}

// The top row is red, ink, red and the bottom row red, red, fill.
Picture sprite() {
    // Bottom-left is red, so red is what a transparent draw leaves out.
    Picture s(3, 2, ui::colors::red);
    s.setPixel(1, 0, kInk);
    s.setPixel(2, 1, kFill);
    return s;
}

TEST(Canvas, TransparentDrawLeavesOutExactlyTheBottomLeftColour) {
    for (const bool transparent : {false, true}) {
        Picture target(6, 5, ui::colors::yellow);
        Picture s = sprite();
        // Transparency belongs to the picture being drawn, not to the canvas that receives it.
        s.transparent = transparent;
        target.canvas().draw(2, 1, s);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                // Three columns and two rows placed at (2,1) cover x 2 to 4 and y 1 to 2.
                // Elsewhere yellow, which the sprite does not contain, has to survive.
                const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
                Color expected = ui::colors::yellow;
                if (inside && (!transparent || s.pixel(x - 2, y - 1) != ui::colors::red))
                    expected = s.pixel(x - 2, y - 1);
                EXPECT_EQ(target.pixel(x, y), expected) << transparent << " " << x << "," << y;
            }
        }
    }
}

TEST(Canvas, StretchDrawScalesAndHonoursTransparency) {
    Picture target(8, 6, ui::colors::yellow);
    Picture s = sprite();
    s.transparent = true;
    // A source pixel becomes a 2 x 2 block: (1,0) lands on x 3 to 4 and y 1 to 2, and (2,1) on x 5
    // to 6 and y 3 to 4.
    target.canvas().stretchDraw(Rect{1, 1, 7, 5}, s);  // twice as large
    EXPECT_EQ(target.pixel(3, 1), kInk);
    EXPECT_EQ(target.pixel(4, 2), kInk);
    EXPECT_EQ(target.pixel(6, 4), kFill);
    EXPECT_EQ(target.pixel(5, 3), kFill);
    EXPECT_EQ(target.pixel(1, 1), ui::colors::yellow);  // red left out
    EXPECT_EQ(target.pixel(7, 4), ui::colors::yellow);  // outside the destination
}

TEST(Canvas, CopyRectTakesTheSourceRectangleUnscaledOrScaled) {
    Picture strip(2, 10, kPaper);
    strip.canvas().brush.color = kInk;
    strip.canvas().fillRect(Rect{0, 5, 2, 10});
    // The bottom-left pixel is ink, so if the flag were honoured here the ink would vanish from
    // both copies.
    strip.transparent = true;  // copies are opaque regardless
    Picture target(10, 10, ui::colors::yellow);
    target.canvas().copyRect(Rect{1, 1, 3, 6}, strip, Rect{0, 5, 2, 10});
    // Source row 4 is paper and row 5 is ink. Two columns stretch to four while the height stays,
    // giving one row of each colour.
    target.canvas().copyRect(Rect{5, 0, 9, 2}, strip, Rect{0, 4, 2, 6});
    PixelSet copied;
    for (int y = 1; y < 6; ++y) copied.insert({{1, y}, {2, y}});
    copied.insert({{5, 1}, {6, 1}, {7, 1}, {8, 1}});
    EXPECT_EQ(pixelsOf(target, kInk), copied);
    EXPECT_EQ(pixelsOf(target, kPaper), (PixelSet{{5, 0}, {6, 0}, {7, 0}, {8, 0}}));
}

TEST(Canvas, PixelsOutsideThePictureReadBlackAndIgnoreWrites) {
    Picture p(3, 3, kPaper);
    int changes = 0;
    // A write outside must not report a change either, or a listener would be called for nothing.
    p.onChange = [&] { ++changes; };
    EXPECT_EQ(p.pixel(-1, 0), ui::colors::black);
    EXPECT_EQ(p.pixel(3, 1), ui::colors::black);
    EXPECT_EQ(p.pixel(1, 3), ui::colors::black);
    p.setPixel(3, 0, kInk);
    p.setPixel(0, -1, kInk);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(pixelsOf(p, kInk).empty());
    // A picture without a size has no pixels, so even (0,0) lies outside it.
    EXPECT_EQ(Picture().pixel(0, 0), ui::colors::black);
}

TEST(Canvas, NothingIsDrawnOutsideTheClipRectangle) {
    Picture p(10, 10, kPaper);
    p.canvas().setClipRect(Rect{2, 2, 5, 5});
    p.canvas().brush.color = kFill;
    p.canvas().fillRect(Rect{0, 0, 10, 10});
    p.canvas().pen.color = kInk;
    p.canvas().moveTo(0, 3);
    p.canvas().lineTo(10, 3);
    p.canvas().draw(0, 0, Picture(10, 10, kInk));
    p.canvas().setPixel(7, 7, kInk);
    const Rect clip{2, 2, 5, 5};
    for (int y = 0; y < 10; ++y) {
        // Each of the three larger drawings reaches beyond the clip, and the single pixel lies
        // wholly outside it. Just the nine pixels from (2,2) to (4,4) may differ from paper.
        for (int x = 0; x < 10; ++x) EXPECT_EQ(p.pixel(x, y) != kPaper, clip.contains(x, y)) << x << "," << y;
    }
    p.canvas().resetClipRect();
    EXPECT_EQ(p.canvas().clipRect(), p.bounds());
}

}  // namespace

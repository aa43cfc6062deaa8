/*
 * Text is measured and drawn on the canvas of a ui::Picture, and the two results are checked
 * against each other and against the picture's pixels. The checks compare instead of naming glyph
 * widths: ink with the measured box, one family or weight with another, a size drawn alone with
 * the same size drawn after others. The canvas takes its font and brush as they are at the call,
 * so each test sets both before it measures or draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/picture.h"

namespace {

using ui::Font;
using ui::Picture;

TEST(Font, PointsAreConvertedAtNinetySixPixelsPerInch) {
    // Pixels are points * 96 / 72, rounded to the nearest: 10 points are 13.3 and give 13, 8
    // points are 10.7 and give 11.
    const std::pair<int, int> cases[] = {{10, 13}, {100, 133}, {8, 11}, {12, 16}, {24, 32}};
    for (auto [points, pixels] : cases) {
        EXPECT_EQ(Font::pointsToPixels(points), pixels) << points;
        EXPECT_EQ(Font::points("Arial", points).height, pixels) << points;
    }
    EXPECT_EQ(Font::pixels("Courier New", 19, true).height, 19);
}

// True when the three channels average below 128, which leaves out the light, blended edges of
// black glyphs on white.
bool dark(ui::Color c) { return c.r + c.g + c.b < 3 * 128; }

TEST(Font, TextOutCoversExactlyTheMeasuredBoxInEveryFamily) {
    for (const char* family : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
        for (const bool bold : {false, true}) {
            Picture p(300, 80, ui::colors::white);
            p.canvas().font = Font::pixels(family, 24, bold);
            // With a clear brush the text draws no background, so any pixel that is not white is
            // ink.
            p.canvas().brush.clear = true;
            const std::string text = "Zeit \xc3\xa4g";  // "Zeit äg": an umlaut and a descender
            const int w = p.canvas().textWidth(text);
            const int h = p.canvas().textHeight(text);
            // The box must have a real size, or the search for ink inside it would mean little.
            ASSERT_GT(w, 40) << family;
            ASSERT_GE(h, 24) << family;
            p.canvas().textOut(20, 10, text);
            int darkInside = 0;
            int rightmost = 0;
            for (int y = 0; y < p.height(); ++y) {
                for (int x = 0; x < p.width(); ++x) {
                    const bool inside = x >= 20 && x < 20 + w && y >= 10 && y < 10 + h;
                    const bool isInk = p.pixel(x, y) != ui::colors::white;
                    // Even the faintest ink outside the box counts as a failure, so the measured
                    // size cannot be too small. The check on the rightmost dark pixel below makes
                    // sure the width is not too large either.
                    if (isInk && !inside) ADD_FAILURE() << family << " ink outside at " << x << "," << y;
                    if (dark(p.pixel(x, y)) && inside) {
                        ++darkInside;
                        rightmost = std::max(rightmost, x);
                    }
                }
            }
            EXPECT_GT(darkInside, 100) << family;
            EXPECT_GT(rightmost, 20 + w - w / 8) << family;  // the text runs the whole measured width
        }
    }
}

TEST(Font, FamiliesMapToDistinctFaces) {
    Picture p(1, 1);
    // Sets the regular weight at each call. The bold width is therefore measured without this
    // helper, after setting the font by hand.
    auto width = [&](const char* family, const char* text) {
        p.canvas().font = Font::pixels(family, 20);
        return p.canvas().textWidth(text);
    };
    // Only the fixed-width face gives narrow and wide letters the same advance.
    EXPECT_EQ(width("Courier New", "iiii"), width("Courier New", "WWWW"));
    EXPECT_LT(width("Arial", "iiii"), width("Arial", "WWWW"));
    EXPECT_NE(width("Arial", "Schwierigkeitsgrad"), width("Times New Roman", "Schwierigkeitsgrad"));
    const int regular = width("Arial", "Schwierigkeitsgrad");
    p.canvas().font = Font::pixels("Arial", 20, true);
    EXPECT_GT(p.canvas().textWidth("Schwierigkeitsgrad"), regular);
}

// The sizes of a family share one face: a text drawn between texts of other sizes, and in other
// colours, looks as it does drawn alone, and its width stays its own.
TEST(Font, SizesOfOneFamilyDrawAsIfEachHadItsOwnFace) {
    // Each call draws on a new picture, so what one call could pass on to the next is state kept
    // by the font code itself.
    const auto drawn = [](int size, ui::Color colour) {
        Picture p(260, 60, ui::colors::white);
        p.canvas().font = Font::pixels("Arial", size, true, colour);
        p.canvas().brush.clear = true;
        p.canvas().textOut(2, 2, "Punkte 0815");
        return std::pair{p, p.canvas().textWidth("Punkte 0815")};
    };
    // Counts the pixels that differ. Both pictures must be the same size, as the bounds come from
    // the first.
    const auto differing = [](const Picture& a, const Picture& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    const auto [alone, aloneWidth] = drawn(27, ui::colors::black);
    // Size 27 is drawn again after each other size. A size left set in the shared face would
    // change its width or its pixels; 28 is the closest neighbour.
    for (int other : {11, 40, 27 + 1}) {
        EXPECT_GT(differing(drawn(other, ui::colors::black).first, alone), 0) << "size " << other << " is its own";
        const auto [again, againWidth] = drawn(27, ui::colors::black);
        EXPECT_EQ(againWidth, aloneWidth) << "after size " << other;
        EXPECT_EQ(differing(again, alone), 0) << "after size " << other;
    }
    // The same text in another colour: the same glyphs, only their colour differs.
    const auto [red, redWidth] = drawn(27, ui::colors::red);
    EXPECT_EQ(redWidth, aloneWidth);
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            ASSERT_EQ(red.pixel(x, y) == ui::colors::white, alone.pixel(x, y) == ui::colors::white) << x << "," << y;
    EXPECT_NE(drawn(28, ui::colors::black).second, aloneWidth);
}

TEST(Font, OpaqueTextFillsItsBoxWithTheBrushColour) {
    Picture p(200, 50, ui::colors::white);
    p.canvas().font = Font::pixels("Arial", 16, false, ui::colors::yellow);
    // The second member is the clear flag; false makes the text fill its box with the brush
    // colour.
    p.canvas().brush = ui::Brush{ui::rgb(0, 0, 128), false};
    p.canvas().textOut(5, 5, "Punkte");
    const int w = p.canvas().textWidth("Punkte");
    const int h = p.canvas().textHeight("Punkte");
    EXPECT_EQ(p.pixel(5, 5), ui::rgb(0, 0, 128));
    // This is the last pixel inside the box, and the two checks after it look one column to the
    // right and one row below. Together they fix the filled area to the measured size.
    EXPECT_EQ(p.pixel(5 + w - 1, 5 + h - 1), ui::rgb(0, 0, 128));
    EXPECT_EQ(p.pixel(5 + w, 5), ui::colors::white);
    EXPECT_EQ(p.pixel(5, 5 + h), ui::colors::white);
    EXPECT_EQ(p.canvas().textWidth(""), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "ui/picture.h"

namespace {

using ui::Font;
using ui::Picture;

TEST(Font, PointsAreConvertedAtNinetySixPixelsPerInch) {
    const std::pair<int, int> cases[] = {{10, 13}, {100, 133}, {8, 11}, {12, 16}, {24, 32}};
    for (auto [points, pixels] : cases) {
        EXPECT_EQ(Font::pointsToPixels(points), pixels) << points;
        EXPECT_EQ(Font::points("Arial", points).height, pixels) << points;
    }
    EXPECT_EQ(Font::pixels("Courier New", 19, true).height, 19);
}

bool dark(ui::Color c) { return c.r + c.g + c.b < 3 * 128; }

TEST(Font, TextOutCoversExactlyTheMeasuredBoxInEveryFamily) {
    for (const char* family : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
        for (const bool bold : {false, true}) {
            Picture p(300, 80, ui::colors::white);
            p.canvas().font = Font::pixels(family, 24, bold);
            p.canvas().brush.clear = true;
            const std::string text = "Zeit \xc3\xa4g";  // "Zeit äg": an umlaut and a descender
            const int w = p.canvas().textWidth(text);
            const int h = p.canvas().textHeight(text);
            ASSERT_GT(w, 40) << family;
            ASSERT_GE(h, 24) << family;
            p.canvas().textOut(20, 10, text);
            int darkInside = 0;
            int rightmost = 0;
            for (int y = 0; y < p.height(); ++y) {
                for (int x = 0; x < p.width(); ++x) {
                    const bool inside = x >= 20 && x < 20 + w && y >= 10 && y < 10 + h;
                    const bool isInk = p.pixel(x, y) != ui::colors::white;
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

TEST(Font, OpaqueTextFillsItsBoxWithTheBrushColour) {
    Picture p(200, 50, ui::colors::white);
    p.canvas().font = Font::pixels("Arial", 16, false, ui::colors::yellow);
    p.canvas().brush = ui::Brush{ui::rgb(0, 0, 128), false};
    p.canvas().textOut(5, 5, "Punkte");
    const int w = p.canvas().textWidth("Punkte");
    const int h = p.canvas().textHeight("Punkte");
    EXPECT_EQ(p.pixel(5, 5), ui::rgb(0, 0, 128));
    EXPECT_EQ(p.pixel(5 + w - 1, 5 + h - 1), ui::rgb(0, 0, 128));
    EXPECT_EQ(p.pixel(5 + w, 5), ui::colors::white);
    EXPECT_EQ(p.pixel(5, 5 + h), ui::colors::white);
    EXPECT_EQ(p.canvas().textWidth(""), 0);
}

}  // namespace

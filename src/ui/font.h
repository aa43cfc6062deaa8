#pragma once
// A font as the game names it: a family ("Arial", "Times New Roman", "Courier New", mapped to the
// embedded Liberation Sans, Serif and Mono), a size, bold, and a colour.
#include <string>

#include "geometry.h"

namespace ui {

struct Font {
    std::string name = "Arial";
    // Character height in pixels (the em size). Use Font::points() for sizes given in points.
    int height = 13;
    bool bold = false;
    Color color = colors::black;
    // The share of the face's natural width it is drawn at, in percent: below 100 a condensed cut
    // of the same face, at the same height.
    int width = 100;

    // Points at the classic 96 pixels per inch: 10 pt is 13 pixels, 100 pt is 133 pixels.
    static int pointsToPixels(int points);
    static Font pixels(std::string name, int height, bool bold = false, Color color = colors::black);
    static Font points(std::string name, int points, bool bold = false, Color color = colors::black);
    friend bool operator==(const Font&, const Font&) = default;
};

// Drops the texts kept rendered for repaints; what is still shown is rendered again when it is
// next painted. For the end of a phase whose texts will not be shown again.
void forgetRenderedTexts();

}  // namespace ui

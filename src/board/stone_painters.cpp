#include "board/stone_painters.h"

namespace board {

namespace {

constexpr ui::Color figure = ui::colors::white;

void line(ui::Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// The same outline twice: in shadow colour moved by two pixels, then in white.
template <typename Shape>
void shadowThenFigure(ui::Canvas& c, Shape shape) {
    c.pen.color = schatten;
    shape(2);
    c.pen.color = figure;
    shape(0);
}

}  // namespace

void kreis(ui::Canvas& c) {
    c.brush.clear = true;
    shadowThenFigure(c, [&](int d) { c.ellipse(11 + d, 11 + d, 39 + d, 39 + d); });
}

void drei(ui::Canvas& c) {
    // Filled dots: the fill follows the pen, so each dot is solid in its own colour.
    for (ui::Color colour : {schatten, figure}) {
        const int d = colour == schatten ? 2 : 0;
        c.pen.color = colour;
        c.brush.clear = false;
        c.brush.color = colour;
        c.ellipse(10 + d, 10 + d, 17 + d, 17 + d);
        c.ellipse(21 + d, 21 + d, 28 + d, 28 + d);
        c.ellipse(32 + d, 32 + d, 39 + d, 39 + d);
    }
}

void eck(ui::Canvas& c) {
    shadowThenFigure(c, [&](int d) {
        c.moveTo(25 + d, 10 + d);
        c.lineTo(12 + d, 38 + d);
        c.lineTo(39 + d, 38 + d);
        c.lineTo(25 + d, 10 + d);
    });
}

void vier(ui::Canvas& c) {
    c.brush.clear = true;
    shadowThenFigure(c, [&](int d) { c.rectangle(13 + d, 13 + d, 37 + d, 37 + d); });
}

void strich(ui::Canvas& c) {
    // Bar by bar, so each white bar lies over its own shadow and under the next shadow.
    for (int i = 0; i < 3; ++i) {
        shadowThenFigure(c, [&](int d) { line(c, 13 + 11 * i + d, 13 + d, 13 + 11 * i + d, 38 + d); });
    }
}

void kreuz(ui::Canvas& c) {
    shadowThenFigure(c, [&](int d) {
        line(c, 25 + d, 13 + d, 25 + d, 36 + d);
        line(c, 13 + d, 25 + d, 37 + d, 25 + d);
    });
}

void paintPattern(ui::Canvas& c, int index) {
    switch (index) {
    case 0: kreis(c); break;
    case 1: drei(c); break;
    case 2: eck(c); break;
    case 3: vier(c); break;
    case 4: strich(c); break;
    case 5: kreuz(c); break;
    default: break;
    }
}

}  // namespace board

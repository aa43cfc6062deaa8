/*
 * Works out the difficulty grade and draws it as a curve of dots on the menu's chart. Each step
 * reads what the one before stored in the shared settings: setset stores schw, setkeit turns it
 * into keit, and formel places the dots by keit. Out of order, the chart would show an old grade.
 */
#include "settings/grade.h"

#include <cmath>
#include <cstdio>

#include "settings/menu_display.h"
#include "shell/form1.h"

namespace settings {

namespace {

// The chart's lines and disc.
constexpr ui::Color gitterGruen = ui::rgb(0x00, 0xB0, 0x00);
constexpr ui::Color scheibe = ui::rgb(0x00, 0x99, 0x55);

}  // namespace

// Lowest is 9 - 3 - 5 = 1, with lampe off and the other three on; the reverse gives 17.
int schwFor(const Settings& s) {
    int schw = 9;
    for (bool on : {s.blitz, s.joker, s.rad}) schw += on ? -1 : 1;
    schw += s.lampe ? 5 : -5;
    return schw;
}

// With zeit 20, grsse 8 and schw 17 this is 2 + 4 + 1 + 8 = 15; zeit 10, grsse 10 and schw 1 give
// 1.
int keitFor(int zeit, int grsse, int schw) { return (zeit - 10) / 5 + 2 * (10 - grsse) + 1 + schw / 2; }

void setset() {
    state().schw = schwFor(state());
    drawSwitchLamps();
    makeschwier();
}

void setkeit() {
    Settings& s = state();
    s.keit = keitFor(s.zeit, s.grsse, s.schw);
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", s.keit);
    Form1->Label5.setCaption(text);
}

// The curve steepens with the grade: flat at grade 1, the last dot 53 pixels up at grade 15.
int formel(int Y) {
    const int product = (state().keit - 1) * Y * Y;
    return 65 - static_cast<int>(std::lround(0.047 * product));
}

void makeschwier() {
    ui::Picture punkt = ui::Picture::fromResource("PINK");
    punkt.transparent = true;
    setkeit();
    ui::Canvas& c = Form1->schwier.picture().canvas();
    const int W = Form1->schwier.picture().width();
    c.brush.clear = false;
    c.brush.color = ui::colors::black;
    // Painted over first, so that dots of an earlier grade do not stay.
    c.fillRect(ui::Rect{10, 10, W - 11, 79});
    for (int Y = 0; Y <= 9; ++Y) c.draw(10 + 20 * Y, formel(Y), punkt);
    c.pen.color = gitterGruen;
    c.pen.width = 1;
    for (int i = 1; i <= 7; ++i) {
        c.moveTo(25 * i + 7, i == 1 ? 11 : 10);
        c.lineTo(25 * i + 7, 79);
    }
    for (int i = 1; i <= 2; ++i) {
        c.moveTo(i == 1 ? 11 : 10, 25 * i + 6);
        c.lineTo(W - 11, 25 * i + 6);
    }
    // The disc comes last and covers the grid lines that cross it.
    c.brush.color = scheibe;
    c.pen.color = scheibe;
    c.ellipse(10, 10, 49, 48);
}

}  // namespace settings

/*
 * Derives the difficulty grade from the settings through the rules and draws its chart. A changed
 * special stone enters at setset, which stores the new share; makeschwier then has setkeit store
 * the grade, and formel reads that grade to place each dot.
 */
#include "menu/grade.h"

#include <cstdio>

#include "menu/menu_controls.h"
#include "menu/menu_display.h"
#include "rules/grade.h"

namespace menu {

namespace {

// The chart's lines and disc.
constexpr ui::Color gitterGruen = ui::rgb(0x00, 0xB0, 0x00);
constexpr ui::Color scheibe = ui::rgb(0x00, 0x99, 0x55);

}  // namespace

int schwFor(const settings::Settings& s) {
    return rules::schwFor(rules::GradeSwitches{.blitz = s.blitz, .joker = s.joker, .rad = s.rad, .lampe = s.lampe});
}

int keitFor(int zeit, int grsse, int schw) { return rules::keitFor(zeit, grsse, schw); }

void setset() {
    settings::setSpecialShare(schwFor(settings::state()));
    drawSwitchLamps();
    makeschwier();
}

void setkeit() {
    // A reference, so s.keit below is the grade just stored; 7 shows as 07.
    const settings::Settings& s = settings::state();
    settings::setGrade(keitFor(s.zeit, s.grsse, s.schw));
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", s.keit);
    MenuControls::current().Label5.setCaption(text);
}

int formel(int Y) { return rules::formel(settings::state().keit, Y); }

void makeschwier() {
    ui::Picture punkt = ui::Picture::fromResource("PINK");
    punkt.transparent = true;
    // Must come before the dots, whose heights formel takes from the stored grade.
    setkeit();
    ui::Canvas& c = MenuControls::current().schwier.picture().canvas();
    const int W = MenuControls::current().schwier.picture().width();
    c.brush.clear = false;
    c.brush.color = ui::colors::black;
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
    c.brush.color = scheibe;
    c.pen.color = scheibe;
    // Drawn last, so that the disc covers the grid lines at x = 32 and y = 31 where they cross it.
    c.ellipse(10, 10, 49, 48);
}

}  // namespace menu

#include "menu/menu_display.h"

#include <array>

#include "game/game_controls.h"
#include "menu/board_image.h"
#include "menu/grade.h"
#include "menu/menu_controls.h"
#include "settings/settings.h"

namespace menu {

namespace {

// Where a pointer picture and its lamp lie on their plate for one position.
struct Position {
    const char* pointer;
    ui::Point pointerAt;
    ui::Point lampAt;
};

// Both dials: 8, 9, 10 cells on the size dial, 10, 15, 20 minutes on the length dial.
constexpr std::array<Position, 3> dialPositions{{
    {"L8", {43, 57}, {35, 47}},
    {"L9", {66, 50}, {65, 38}},
    {"L10", {84, 56}, {96, 47}},
}};

// The sound selector from top to bottom: STILLE, NUR GERÄUSCHE, NUR MUSIK, GERÄUSCHE + MUSIK.
constexpr std::array<Position, 4> selectorPositions{{
    {"TONGO", {87, 37}, {102, 28}},
    {"TONO", {100, 56}, {119, 53}},
    {"TONU", {100, 80}, {120, 86}},
    {"TONGU", {88, 98}, {103, 116}},
}};

// The place of a value on its dial; one the dial does not show is taken for its first.
int dialIndex(const std::array<int, 3>& values, int value) {
    for (int i = 0; i < 3; ++i)
        if (values[i] == value) return i;
    return 0;
}

void show(const Position& p, const ui::Image& plate, ui::Image& pointer, ui::Image& lamp) {
    pointer.picture().loadFromResource(p.pointer);
    pointer.setPosition(plate.left() + p.pointerAt.x, plate.top() + p.pointerAt.y);
    lamp.setPosition(plate.left() + p.lampAt.x, plate.top() + p.lampAt.y);
}

}  // namespace

void setgross() {
    const int g = settings::state().grsse;
    const int index = dialIndex(sizeDial, g);
    show(dialPositions[index], MenuControls::current().gross, MenuControls::current().teil2,
         MenuControls::current().punkt2);
    GameControls::current().grzeig.picture().loadFromResource(std::array{"X8", "X9", "X10"}[index]);
    mfeld(g);
    makeschwier();
}

void setzeit() {
    const int index = dialIndex(lengthDial, settings::state().zeit);
    show(dialPositions[index], MenuControls::current().zeitb, MenuControls::current().teil3,
         MenuControls::current().punkt3);
    GameControls::current().minzeig.picture().loadFromResource(std::array{"MI10", "MI15", "MI20"}[index]);
    makeschwier();
}

int selectorPosition() { return 2 * settings::state().musik + settings::state().ton; }

void setmusik() {
    show(selectorPositions[selectorPosition()], MenuControls::current().stille, MenuControls::current().teil,
         MenuControls::current().punkt);
    MenuControls::current().punkt.show();
}

void setmaus() {
    MenuControls::current().punkt4.setLeft(MenuControls::current().maus.left() + 27 + 25 * settings::state().gm);
}

void drawSwitchLamps() {
    const settings::Settings& s = settings::state();
    ui::Picture hell = ui::Picture::fromResource("HELL");
    ui::Picture dunkel = ui::Picture::fromResource("DUNKEL");
    hell.transparent = true;
    dunkel.transparent = true;
    ui::Canvas& c = MenuControls::current().schwierig.picture().canvas();
    const std::array<bool, 5> on{s.blitz, s.joker, s.rad, s.lampe, s.wanderer};
    for (int i = 0; i < 5; ++i) c.draw(30 + 59 * i, 96, on[i] ? hell : dunkel);
}

void showClockSwitch() {
    GameControls::current().haken.setVisible(settings::state().uhrda);
    GameControls::current().nein.setVisible(!settings::state().uhrda);
}

}  // namespace menu

#include "menu/menu_clicks.h"

#include <array>

#include "audio/audio_controls.h"
#include "help/help_viewer.h"
#include "menu/grade.h"
#include "menu/menu_controls.h"
#include "menu/menu_display.h"
#include "settings/mouse_speed.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace menu {

namespace {

// The knobs are the only parts of their plates where red (on the dials) or blue (on the selector)
// stands out this far.
constexpr int knobMargin = 6;

bool onRedKnob(const ui::Image& dial, int x, int y) {
    const ui::Color c = dial.picture().pixel(x, y);
    return c.r - c.g > knobMargin;
}

bool onBlueKnob(int x, int y) {
    const ui::Color c = MenuControls::current().stille.picture().pixel(x, y);
    return c.b - c.r > knobMargin;
}

// The value of a dial after a press at (x, y): the next one round on the knob, else by x.
int dialChoice(const ui::Image& dial, int x, int y, int current, const std::array<int, 3>& values) {
    if (onRedKnob(dial, x, y)) {
        for (int i = 0; i < 2; ++i)
            if (values[i] == current) return values[i + 1];
        return values[0];
    }
    return values[x < 56 ? 0 : x < 90 ? 1 : 2];
}

void setSelectorPosition(int position) { settings::chooseSound(position >= 2, position % 2 == 1); }

int selectorChoice(int x, int y) {
    if (onBlueKnob(x, y)) return (selectorPosition() + 3) % 4;
    return y < 43 ? 0 : y < 74 ? 1 : y < 107 ? 2 : 3;
}

// The special stone whose column x lies in, left to right.
bool settings::Settings::*switchAt(int x) {
    using settings::Settings;
    if (x < 68) return &Settings::blitz;
    if (x < 126) return &Settings::joker;
    if (x < 185) return &Settings::rad;
    if (x < 243) return &Settings::lampe;
    return &Settings::wanderer;
}

int speedChoice(int x, int y) {
    const int gm = settings::state().gm;
    if (y >= 24 && y <= 53 && x >= 20 && x <= 195) return x <= 45 ? 0 : (x - 46) / 25 + 1;
    if (y >= 68 && y <= 105) {
        if (x >= 7 && x <= 38 && gm > 0) return gm - 1;
        if (x >= 178 && x <= 206 && gm < 6) return gm + 1;
    }
    return gm;
}

void keepChoice() { settings::keepChoice(AudioControls::current().kopf.left()); }

}  // namespace

void grossMouseDown(int x, int y) {
    closeHelpViewer();
    settings::chooseBoardSize(dialChoice(MenuControls::current().gross, x, y, settings::state().grsse, sizeDial));
    setgross();
    keepChoice();
}

void zeitbMouseDown(int x, int y) {
    closeHelpViewer();
    settings::chooseGameLength(dialChoice(MenuControls::current().zeitb, x, y, settings::state().zeit, lengthDial));
    setzeit();
    keepChoice();
}

void stilleMouseDown(int x, int y) {
    closeHelpViewer();
    setSelectorPosition(selectorChoice(x, y));
    setmusik();
    keepChoice();
}

void schwierigMouseDown(int x, int y) {
    closeHelpViewer();
    if (y > 115) return;
    settings::flipSpecialStone(switchAt(x));
    setset();
    keepChoice();
}

void mausMouseDown(int x, int y) {
    closeHelpViewer();
    const int g = speedChoice(x, y);
    settings::applyMouseSpeed(g);
    settings::chooseMouseSpeed(g);
    setmaus();
}

}  // namespace menu

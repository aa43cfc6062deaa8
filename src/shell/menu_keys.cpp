#include "shell/menu_keys.h"

#include <array>
#include <utility>

#include "game/board_keys.h"
#include "game/function_bar.h"
#include "game/game_controls.h"
#include "game/wall_clock.h"
#include "main_window/main_panels.h"
#include "menu/colour_aid.h"
#include "menu/menu_clicks.h"
#include "menu/menu_controls.h"
#include "menu/menu_display.h"
#include "platform/run_state.h"
#include "settings/settings.h"
#include "shell/title_controls.h"

namespace shell {

namespace {

platform::RunState<MenuFocusState> current;

// Where a key presses on a plate, in the plate's own pixels: the knobs, and beside them places that
// choose a position by where they lie.
constexpr ui::Point dialKnob{69, 88};
constexpr std::array<int, 3> dialPositionX{30, 72, 115};  // 8, 9, 10 or 10, 15, 20, along the top rim
constexpr int dialRimY = 10;
constexpr ui::Point selectorKnob{71, 74};
constexpr std::array<int, 4> selectorPositionY{20, 58, 90, 125};  // STILLE .. GERÄUSCHE + MUSIK
constexpr int selectorLabelsX = 250;
constexpr ui::Point speedMinus{22, 86};
constexpr ui::Point speedPlus{192, 86};
// A special stone's icon and lamp, the leftmost; the others follow every 59 pixels.
constexpr ui::Rect firstStone{8, 18, 64, 114};
constexpr int stonePitch = 59;

void pressButton(void (*down)(), void (*up)()) {
    down();
    up();
}

void pressImage(ui::Image& image) {
    image.onMouseDown(ui::MouseButton::left, ui::shiftNone, 0, 0);
    image.onMouseUp(ui::MouseButton::left, ui::shiftNone, 0, 0);
}

// One step along a dial's positions, as a press on the position beside the pointer.
void turnDial(void (*press)(int, int), int value, const std::array<int, 3>& values, int step) {
    int index = 0;
    while (index < 2 && values[static_cast<std::size_t>(index)] != value) ++index;
    index = std::clamp(index + step, 0, 2);
    press(dialPositionX[static_cast<std::size_t>(index)], dialRimY);
}

void turnSelector(int step) {
    const int position = std::clamp(menu::selectorPosition() + step, 0, 3);
    menu::stilleMouseDown(selectorLabelsX, selectorPositionY[static_cast<std::size_t>(position)]);
}

void turnSpeed(int step) {
    const ui::Point p = step < 0 ? speedMinus : speedPlus;
    menu::mausMouseDown(p.x, p.y);
}

ui::Rect stoneColumn(int i) {
    const ui::Rect s = MenuControls::current().schwierig.bounds();
    const int dx = s.left + i * stonePitch;
    return ui::Rect{firstStone.left + dx, firstStone.top + s.top, firstStone.right + dx, firstStone.bottom + s.top};
}

void pressStone(int i) {
    const ui::Rect r = stoneColumn(i);
    const ui::Rect s = MenuControls::current().schwierig.bounds();
    menu::schwierigMouseDown((r.left + r.right) / 2 - s.left, (r.top + r.bottom) / 2 - s.top);
}

// A control the frame stops at: where it lies on the menu, what Space or Enter does, and what Left
// and Right do (nothing of its own: they move the frame).
struct Stop {
    ui::Rect (*bounds)();
    void (*press)();
    void (*turn)(int step);
};

template <int I>
constexpr Stop specialStone() {
    return {[] { return stoneColumn(I); }, [] { pressStone(I); }, nullptr};
}

const std::array<Stop, 14> stops{{
    {[] { return GameControls::current().fuhr.bounds(); }, game::fuhrMouseDown, nullptr},
    {[] { return MenuControls::current().maus.bounds(); }, [] { turnSpeed(1); }, turnSpeed},
    {[] { return MenuControls::current().gross.bounds(); }, [] { menu::grossMouseDown(dialKnob.x, dialKnob.y); },
     [](int step) { turnDial(menu::grossMouseDown, settings::state().grsse, menu::sizeDial, step); }},
    {[] { return GameControls::current().neu.bounds(); }, [] { pressButton(game::neuMouseDown, game::neuMouseUp); },
     nullptr},
    {[] { return TitleControls::current().frage.bounds(); }, [] { pressImage(TitleControls::current().frage); },
     nullptr},
    {[] { return GameControls::current().ende.bounds(); }, [] { pressButton(game::endeMouseDown, game::endeMouseUp); },
     nullptr},
    {[] { return MenuControls::current().zeitb.bounds(); }, [] { menu::zeitbMouseDown(dialKnob.x, dialKnob.y); },
     [](int step) { turnDial(menu::zeitbMouseDown, settings::state().zeit, menu::lengthDial, step); }},
    {[] {
         const MenuControls& f = MenuControls::current();
         return ui::Rect{f.farbe.left() - 4, f.farbe.top() - 4, f.farbe.right() + 4, f.farbeText.bottom() + 2};
     },
     menu::farbeMouseDown, nullptr},
    {[] { return MenuControls::current().stille.bounds(); },
     [] { menu::stilleMouseDown(selectorKnob.x, selectorKnob.y); }, turnSelector},
    specialStone<0>(),
    specialStone<1>(),
    specialStone<2>(),
    specialStone<3>(),
    specialStone<4>(),
}};

void showFrame() {
    ui::Image& frame = TitleControls::current().menuFocus;
    const ui::Rect r = stops[static_cast<std::size_t>(current->stop)].bounds();
    game::paintFocusFrame(frame, r.right - r.left, r.bottom - r.top);
    frame.setPosition(r.left, r.top);
    frame.show();
    current->shown = true;
}

// The first key brings the frame up where it was; the next ones move it, round at either end.
void moveFocus(int step) {
    const int n = menuStops();
    if (current->shown) current->stop = (current->stop + step + n) % n;
    showFrame();
}

bool menuShown() { return MainPanels::current().Panel1.visible(); }

// F switches the colour aid on the menu, and on the play panel while nothing else has the game.
bool colourAidKeyMayAct() { return menuShown() || game::playKeysMayAct(); }

}  // namespace

const MenuFocusState& menuFocus() { return *current; }

int menuStops() { return static_cast<int>(stops.size()); }

bool menuKeyDown(int key, ui::ShiftState shift) {
    if (!menuShown()) return false;
    const Stop& stop = stops[static_cast<std::size_t>(current->stop)];
    switch (key) {
    case ui::key::tab: moveFocus(shift & ui::shiftShift ? -1 : 1); return true;
    case ui::key::down: moveFocus(1); return true;
    case ui::key::up: moveFocus(-1); return true;
    case ui::key::left:
    case ui::key::right: {
        const int step = key == ui::key::right ? 1 : -1;
        if (current->shown && stop.turn != nullptr) {
            stop.turn(step);
            showFrame();  // a dial's press may have moved what the frame stands around
        } else {
            moveFocus(step);
        }
        return true;
    }
    default: return false;
    }
}

bool menuKeyUp(int key, ui::ShiftState) {
    if (key == 'F') {
        if (!colourAidKeyMayAct()) return false;
        menu::switchColourAid();
        return true;
    }
    if (!menuShown()) return false;
    if (key == ui::key::f1) {
        pressImage(TitleControls::current().frage);
        return true;
    }
    if (key != ui::key::space && key != ui::key::enter) return false;
    // Without the frame there is nothing that Space or Enter could mean.
    if (current->shown) {
        const int stop = current->stop;
        stops[static_cast<std::size_t>(stop)].press();
        if (menuShown() && current->shown) showFrame();
    }
    return true;
}

void hideMenuFocus() {
    current->shown = false;
    TitleControls::current().menuFocus.hide();
}

void hideMenuFocusOnMouseMove() {
    ui::Panel& menu = MainPanels::current().Panel1;
    std::vector<ui::Control*> controls{&menu};
    controls.insert(controls.end(), menu.children().begin(), menu.children().end());
    for (ui::Control* c : controls) {
        c->onMouseMove = [before = std::move(c->onMouseMove)](ui::ShiftState s, int x, int y) {
            if (current->shown) hideMenuFocus();
            if (before) before(s, x, y);
        };
    }
}

}  // namespace shell

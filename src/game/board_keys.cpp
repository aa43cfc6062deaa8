#include "game/board_keys.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_controls.h"
#include "board/lines.h"
#include "board/placement.h"
#include "game/exit_confirmation.h"
#include "game/function_bar.h"
#include "game/game_controls.h"
#include "game/undo_swap.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "help/help_viewer.h"
#include "main_window/main_panels.h"
#include "platform/run_state.h"

namespace game {

namespace {

platform::RunState<BoardCursorState> current;

// The frame covers the gaps around its cell and the rim of the stone in it.
constexpr int frameEdge = board::mmm + board::cellOffset;
constexpr ui::Color frameKey = ui::rgb(255, 0, 255);  // see-through: the frame's corners and inside
constexpr ui::Color frameDark = ui::rgb(85, 37, 0);
constexpr ui::Color frameGold = ui::rgb(255, 215, 0);

void placeFrame() {
    const ui::Image& feld = BoardControls::current().feld;
    GameControls::current().boardCursor.setPosition(feld.left() + current->X * board::mmm,
                                                    feld.top() + current->Y * board::mmm);
}

void moveCursor(int dx, int dy) {
    const int last = board::grsse() - 1;
    if (current->shown) {
        current->X = std::clamp(current->X + dx, 0, last);
        current->Y = std::clamp(current->Y + dy, 0, last);
    } else {
        // A smaller board than last time may have left the remembered cell outside.
        current->X = std::min(current->X, last);
        current->Y = std::min(current->Y, last);
        current->shown = true;
    }
    placeFrame();
    GameControls::current().boardCursor.show();
}

// The stone goes where a click into the middle of the framed cell would put it.
void setStone() {
    const ui::Point P = board::zellpunkt(current->X, current->Y);
    board::feldMouseDown(ui::MouseButton::left, ui::shiftNone, P.x + board::mass / 2, P.y + board::mass / 2);
}

void swapFirstAvailable() {
    GameControls& f = GameControls::current();
    ui::Image* const fields[] = {&f.gg1, &f.gg2, &f.gg3};
    for (int tag = 0; tag < 3; ++tag) {
        if (!model().zur[static_cast<std::size_t>(tag)]) continue;
        gg1Click(fields[tag]);
        return;
    }
}

// ZURÜCK can be pressed only while the game offers it.
void undoKey() {
    if (!model().undoOffered) return;
    rckMouseDown(ui::MouseButton::left, ui::shiftNone, 0, 0);
    rckMouseUp(ui::MouseButton::left, ui::shiftNone, 0, 0);
}

// START as a press and release on its button; while the overlay covers it (before the first stone
// of a game), a click would reach the overlay, which does nothing.
void pressStart() {
    GameControls& f = GameControls::current();
    if (f.ru.visible()) return;
    const ui::Rect start = f.ru.bounds();
    const int x = (start.left + start.right) / 2, y = (start.top + start.bottom) / 2;
    higMouseDown(ui::MouseButton::left, ui::shiftNone, x, y);
    higMouseUp(ui::MouseButton::left, ui::shiftNone, x, y);
}

}  // namespace

BoardCursorState& boardCursor() { return *current; }

// The keyboard plays only on the play panel, and only while nothing else has the game's attention.
bool playKeysMayAct() {
    const MainPanels& f = MainPanels::current();
    const GameState& g = state();
    return f.Panel2.visible() && !f.Panel3.visible() && !exitConfirmationShown() && !helpViewerShown() &&
           !board::placement().butt && !board::lines().reihe && !g.flag;
}

void paintBoardCursor(ui::Image& frame) { paintFocusFrame(frame, frameEdge, frameEdge); }

void paintFocusFrame(ui::Image& frame, int width, int height) {
    ui::Picture& p = frame.picture();
    p.setSize(width, height);
    ui::Canvas& c = p.canvas();
    c.brush.clear = false;
    c.brush.color = frameKey;
    c.fillRect(ui::Rect{0, 0, width, height});
    c.pen.width = 1;
    c.brush.clear = true;
    // Three lines of gold over the gaps and the stone's rim, between two of brown that set it off
    // from light stones.
    const ui::Color lines[] = {frameDark, frameGold, frameGold, frameGold, frameDark};
    for (int i = 0; i < 5; ++i) {
        c.pen.color = lines[i];
        c.rectangle(i, i, width - i, height - i);
    }
    // Cut corners, as on the board's own frame; the bottom-left one also names the see-through colour.
    for (ui::Point corner :
         {ui::Point{0, 0}, ui::Point{width - 1, 0}, ui::Point{0, height - 1}, ui::Point{width - 1, height - 1}})
        p.setPixel(corner.x, corner.y, frameKey);
    frame.transparent = true;
}

void hideBoardCursor() {
    current->shown = false;
    GameControls::current().boardCursor.hide();
}

bool boardKeyDown(int key, ui::ShiftState) {
    if (key != ui::key::left && key != ui::key::right && key != ui::key::up && key != ui::key::down) return false;
    if (!playKeysMayAct() || !model().lauf) return true;
    moveCursor((key == ui::key::right) - (key == ui::key::left), (key == ui::key::down) - (key == ui::key::up));
    return true;
}

bool boardKeyUp(int key, ui::ShiftState shift) {
    const bool setKey = key == ui::key::space || (key == ui::key::enter && (shift & ui::shiftKeypad));
    if (!setKey && key != 'S' && key != ui::key::back && key != 'P') return false;
    if (!playKeysMayAct()) return true;
    if (setKey) {
        if (model().lauf && current->shown) setStone();
    } else if (key == 'S') {
        swapFirstAvailable();
    } else if (key == ui::key::back) {
        undoKey();
    } else {
        pressStart();
    }
    return true;
}

}  // namespace game

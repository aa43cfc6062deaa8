#include "board/board.h"

#include "board/board_controls.h"
#include "board/lines.h"
#include "board/placement.h"
#include "board/special_stones.h"
#include "board/stone_generator.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "settings/settings.h"

namespace board {

namespace {
platform::RunState<BoardState> current;
}

BoardState& state() { return *current; }

void resetState() {
    current.reset();
    generator() = GeneratorState{};
    placement() = PlacementState{};
    lines() = LineState{};
    specials() = SpecialState{};
    platform::RandSeed(0);
}

int grsse() { return settings::state().grsse; }

std::int8_t& code(int X, int Y) { return current->gitter[X][Y][kCode]; }

void clearCell(int X, int Y) { current->gitter[X][Y] = {0, 0, 0}; }

void clearGitter() { current->gitter = Gitter{}; }

void paintBlack(ui::Point p) {
    ui::Canvas& c = BoardControls::current().feld.picture().canvas();
    c.brush.color = ui::colors::black;
    c.brush.clear = false;
    c.fillRect(ui::Rect{p.x, p.y, p.x + mass, p.y + mass});
}

void drawOnBoard(ui::Point p, const ui::Picture& picture) {
    BoardControls::current().feld.picture().canvas().draw(p.x, p.y, picture);
}

}  // namespace board

#include "board/special_stones.h"

#include <cstdio>

#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/lines.h"
#include "board/placement.h"
#include "board/stone_generator.h"
#include "main_window/main_panels.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "rules/special_rules.h"

namespace board {

namespace {

platform::RunState<SpecialState> current;

void drawWork(ui::Picture& work, int number, ui::Point at) {
    work.loadFromResource(number);
    drawOnBoard(at, work);
}

// Stepping onto the stone set last destroys it, so it can no longer be taken back.
void withdrawUndoOf(ui::Point cell) {
    const BoardState& b = state();
    if (generator().rcksetzer == 0 && cell.x == b.mx && cell.y == b.my) gamePort().rck->hide();
}

}  // namespace

SpecialState& specials() { return *current; }

void forgetZeitjoker() { current->a90 = false; }

void resetSpecialStones() {
    current->wazahl = 0;
    current->wfase = 40;
    current->pola.fill(keine);
    current->pora.fill(keine);
    current->welches3.fill(0);
    current->lafa = false;
    current->p90 = keine;
    current->a90 = false;
    BoardControls::current().L90.hide();
    current->welches = 0;
    current->anz = 0;
    current->bltzzahl = 0;
    current->wada = false;
    current->bltz = false;
    current->radl.fill(raeder{});
}

int welchesfrei() {
    for (int slot = 1; slot <= 3; ++slot) {
        if (current->welches3[slot] == 0) {
            current->welches3[slot] = 1;
            return slot;
        }
    }
    return -1;
}

void freeJokerSlot(int k) {
    current->radl[k].wxx = 0;
    current->radl[k].platz = keine;
    current->welches3[k] = 0;
    --current->welches;
    if (current->welches == 0) MainPanels::current().Timer4.setInterval(0);
}

void countdown90() {
    if (!current->a90) return;
    --current->z90;
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", current->z90);
    BoardControls::current().L90.setCaption(text);
    if (current->z90 == 0) {
        current->a90 = false;
        MainPanels::current().Timer5.setInterval(100);
    }
}

void Timer4Timer() {
    for (int slot = 1; slot <= 3; ++slot) {
        raeder& r = current->radl[slot];
        if (r.wxx <= 0) continue;
        r.phase = static_cast<std::int8_t>(r.phase + 1 > 3 ? 1 : r.phase + 1);
        drawWork(BoardControls::current().hlp, r.phase, r.platz);
    }
}

void Timer5Timer() {
    BoardControls::current().L90.hide();
    drawWork(BoardControls::current().bm, current->f90, current->p90);
    ++current->f90;
    if (current->f90 > 16) {
        MainPanels::current().Timer5.setInterval(0);
        code(current->p900.x, current->p900.y) = stone::leer;
    }
}

// The two lamps blink in opposite phase.
void Timer6Timer() {
    current->lafa = !current->lafa;
    if (current->anz == 1 || current->anz == 2)
        drawWork(BoardControls::current().bm, stone::Warnlampe + (current->lafa ? 1 : 0), current->pola[1]);
    if (current->anz == 2)
        drawWork(BoardControls::current().bm, stone::Warnlampe + (current->lafa ? 0 : 1), current->pola[2]);
}

// Lightning and skull take turns on the cell the Blitz hit; after the sixth tick it is black.
void Timer7Timer() {
    ++current->bltzzahl;
    current->bltz = !current->bltz;
    drawWork(BoardControls::current().hlp, stone::Blitz + (current->bltz ? 1 : 0),
             zellpunkt(current->pobl.x, current->pobl.y));
    if (current->bltzzahl > 5) {
        MainPanels::current().Timer7.setInterval(0);
        current->bltzzahl = 0;
        current->bltz = false;
        paintBlack(zellpunkt(current->pobl.x, current->pobl.y));
    }
}

// The Wanderstein turns its arrows every tick and, unless a line is swept or a click is being
// handled, grows restless until it takes a step.
void Timer8Timer() {
    BoardControls::current().bm.loadFromResource(current->wfase);
    current->wfase = current->wfase + 1 > 44 ? 41 : current->wfase + 1;
    if (!lines().reihe && !placement().butt) {
        current->wazahl += platform::Random(7);
        if (current->wazahl > 16) {
            current->wazahl = 0;
            schritt();
        }
    }
    drawOnBoard(current->powa, BoardControls::current().bm);
}

void schritt() {
    const rules::Cell from{current->powag.x, current->powag.y};
    const std::optional<rules::Cell> to = rules::schrittZiel(state().gitter, grsse(), from, platform::Random(4));
    if (!to) return;
    const ui::Point next{to->X, to->Y};
    clearCell(current->powag.x, current->powag.y);
    current->powag = next;
    current->powa = zellpunkt(next.x, next.y);
    paintBlack(current->alt);
    code(next.x, next.y) = stone::Wanderstein;
    current->alt = current->powa;
    withdrawUndoOf(next);
}

}  // namespace board

/*
 * Starts, advances and stops the timer-driven animations of the special stones. A stone just set
 * comes to startSpecialStone, which gives its timer an interval or, for the Zeitjoker, moves the
 * countdown label. From then on the tick handlers move phases on in the shared state or ask the
 * game for its next step, and draw the result on the board. While a Blitz runs, its flag keeps the
 * click handler pumping messages, so the next stone waits until Timer7 clears it.
 */
#include "board/special_stones.h"

#include <cstdio>

#include "audio/sound.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/lines.h"
#include "board/placement.h"
#include "game_state/game_model.h"
#include "main_window/main_panels.h"
#include "platform/run_state.h"

namespace board {

namespace {

platform::RunState<SpecialState> current;

void drawWork(ui::Picture& work, int number, ui::Point at) {
    work.loadFromResource(number);
    drawOnBoard(at, work);
}

// The Blitz's cell shows lightning and skull in turn until it is black.
void startBlitz(rules::Cell hit) {
    audio::sound("blitz");
    current->pobl = hit;
    // Must be set before the click handler starts waiting, or the next stone would be drawn over a
    // running Blitz.
    current->blitzRuns = true;
    MainPanels::current().Timer7.setInterval(70);
}

}  // namespace

const SpecialState& specials() { return *current; }

void resetSpecialStones() {
    current->wfase = 40;
    current->lafa = false;
    BoardControls::current().L90.hide();
    current->bltzzahl = 0;
    current->bltz = false;
    current->radPhase.fill(0);
}

// welches must be 1..3; slot 0 is never drawn. Timer4 advances before it draws, so the wheel on
// the board goes 3, 1, 2.
void jokerDrawn(int welches) { current->radPhase[static_cast<std::size_t>(welches)] = 2; }

void startSpecialStone(const rules::Placed& placed) {
    const rules::Cell c = placed.game.last;
    MainPanels& f = MainPanels::current();
    // A timer that already runs at its interval goes on undisturbed.
    switch (placed.stone) {
    case stone::Blitz: startBlitz(c); break;
    case stone::Wanderstein:
        current->wfase = 40;
        f.Timer8.setInterval(250);
        break;
    case stone::Warnlampe: f.Timer6.setInterval(750); break;
    case stone::Zeitjoker: {
        const ui::Point P = zellpunkt(c);
        BoardControls& b = BoardControls::current();
        // zellpunkt counts from the board picture's corner, so the board's own position is added.
        // No timer starts here: showCountdown changes the label.
        b.L90.setPosition(b.feld.left() + P.x + 10, b.feld.top() + P.y + 12);
        break;
    }
    case stone::Joker: f.Timer4.setInterval(75); break;
    default: break;
    }
}

void stopSpecialStones() {
    MainPanels& f = MainPanels::current();
    for (ui::Timer* t : {&f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7, &f.Timer8}) t->setInterval(0);
    // With Timer7 stopped nothing else would clear the flag, and a click waiting for the Blitz
    // would wait on.
    current->blitzRuns = false;
}

void showCountdown(const rules::Second& s) {
    if (!s.countdown) return;
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", s.game.zeitjoker.z90);
    BoardControls::current().L90.setCaption(text);
    // Timer5 takes over from the seconds here and runs until the game reports the stone gone.
    if (s.decayStarts) MainPanels::current().Timer5.setInterval(100);
}

void Timer4Timer() {
    const rules::JokerState& j = game::model().jokers;
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        if (!j.welches3[slot]) continue;
        std::int8_t& phase = current->radPhase[slot];
        phase = static_cast<std::int8_t>(phase + 1 > 3 ? 1 : phase + 1);
        drawWork(BoardControls::current().hlp, phase, zellpunkt(j.pora[slot]));
    }
}

void Timer5Timer() {
    BoardControls::current().L90.hide();
    const rules::DecayStep d = game::decayStep();
    drawWork(BoardControls::current().bm, d.picture, zellpunkt(d.game.zeitjoker.p900));
    if (d.gone) MainPanels::current().Timer5.setInterval(0);
}

// The two lamps blink in opposite phase.
void Timer6Timer() {
    const rules::LampState& l = game::model().lampen;
    current->lafa = !current->lafa;
    // With lafa true, lamp 1 shows Warnlampe + 1 and lamp 2 Warnlampe; the next tick swaps them.
    if (l.anz == 1 || l.anz == 2)
        drawWork(BoardControls::current().bm, stone::Warnlampe + (current->lafa ? 1 : 0), zellpunkt(l.pola[1]));
    if (l.anz == 2)
        drawWork(BoardControls::current().bm, stone::Warnlampe + (current->lafa ? 0 : 1), zellpunkt(l.pola[2]));
}

// Lightning and skull take turns on the cell the Blitz hit; after the sixth tick it is black.
void Timer7Timer() {
    ++current->bltzzahl;
    current->bltz = !current->bltz;
    drawWork(BoardControls::current().hlp, stone::Blitz + (current->bltz ? 1 : 0), zellpunkt(current->pobl));
    // The sixth tick still draws its picture, then blackens the cell: 6 x 70 ms, about 420 ms in
    // all. The counters return to zero for the next Blitz.
    if (current->bltzzahl > 5) {
        MainPanels::current().Timer7.setInterval(0);
        current->blitzRuns = false;
        current->bltzzahl = 0;
        current->bltz = false;
        paintBlack(zellpunkt(current->pobl));
    }
}

// The Wanderstein turns its arrows every tick and, unless a line is swept or a click is being
// handled, takes the steps the game gives it.
void Timer8Timer() {
    BoardControls::current().bm.loadFromResource(current->wfase);
    // Picture 40 appears only on the first tick; after it the phases run 41, 42, 43, 44, 41.
    current->wfase = current->wfase + 1 > 44 ? 41 : current->wfase + 1;
    const rules::WandersteinStep step = game::wandersteinTick(lines().reihe || placement().butt);
    if (step.to) {
        paintBlack(zellpunkt(*step.from));
        gamePort().undoChanged();
    }
    // Drawn even without a step, so the arrows turn in place; after a step the old cell is already
    // black.
    drawOnBoard(zellpunkt(step.game.wanderstein.powag), BoardControls::current().bm);
}

}  // namespace board

#include "board/lines.h"

#include "audio/sound.h"
#include "board/board.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/special_stones.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "platform/run_state.h"
#include "rules/line_finder.h"
#include "settings/settings.h"
#include "ui/application.h"

namespace board {

namespace {

platform::RunState<LineState> current;

// A completed line earns this when its sweep is over.
constexpr int linienPunkte = 50;

enum class Line { row, column };

// The cell at position i of the line being swept.
ui::Point cellOf(Line line, int i) { return line == Line::row ? ui::Point{i, current->wr} : ui::Point{current->sr, i}; }

// Whether the Zeitjoker counting down stands at position i of the line: the wave passes over it.
bool zeitjokerAt(Line line, int i) {
    const SpecialState& sp = specials();
    if (!sp.a90) return false;
    const ui::Point P = zellpunkt(i, i);
    return line == Line::row ? sp.p90.x == P.x && sp.p900.y == current->wr
                             : sp.p90.y == P.y && sp.p900.x == current->sr;
}

// A Joker's wheel stops when the wave reaches its cell; its slot is free again.
void freeJokersAt(Line line, int i) {
    SpecialState& sp = specials();
    const ui::Point P = zellpunkt(i, i);
    for (int k = 1; k <= 3; ++k) {
        const bool here = line == Line::row ? sp.radl[k].platz.x == P.x && sp.pora[k].y == current->wr
                                            : sp.radl[k].platz.y == P.y && sp.pora[k].x == current->sr;
        if (here) freeJokerSlot(k);
    }
}

// One tick of the wave: every position up to the tick number moves on by one phase. Position i
// runs on counter (i + 1) mod 10; beyond the board the drawing falls outside the picture.
void sweepTick(Line line) {
    int t = 0;
    for (int i = 0; i <= current->fase; ++i) {
        t = t + 1 > 9 ? 0 : t + 1;
        if (settings::state().rad) freeJokersAt(line, i);
        const bool doch = current->stf[t] < 9 && !zeitjokerAt(line, i);
        if (line == Line::row && i == current->sr) {
            // The crossing cell belongs to the column as well: it shows the single star.
            if (doch)
                BoardControls::current().feld.picture().canvas().draw(i * mmm + 8, current->wr * mmm + 8,
                                                                      BoardControls::current().stern);
        } else if (doch) {
            drawOnBoard(zellpunkt(cellOf(line, i).x, cellOf(line, i).y),
                        BoardControls::current().sterne[current->stf[t]]);
            ++current->stf[t];
        }
        ui::app().processMessages();
    }
    ++current->fase;
    if (current->fase >= grsse() + 8) {
        MainPanels::current().Timer2.setInterval(0);
        game::addPoints(linienPunkte);
        gamePort().mpunkte();
    }
}

// The sweep over a completed line; the pointer is hidden over the play panel while it runs.
void startSweep(void (*handler)(), int pauseMs) {
    ui::app().sleep(pauseMs);
    MainPanels::current().Panel2.cursor = ui::cursor::none;
    audio::sound("cim");
    current->reihe = true;
    gamePort().rck->hide();
    current->fase = 0;
    MainPanels::current().Timer2.setOnTimer(handler);
    current->stf.fill(0);
    game::setAktion(true);
    MainPanels::current().Timer2.setInterval(80);
}

void waitForSweep() {
    ui::app().processMessages();
    letSweepFinish();
}

// Everything but a Zeitjoker leaves the line; the Zeitjoker keeps its picture and its countdown.
void clearLine(Line line) {
    for (int i = 0; i < grsse(); ++i) {
        const ui::Point c = cellOf(line, i);
        if (!staysWhenCleared(code(c.x, c.y))) clearCell(c.x, c.y);
    }
}

}  // namespace

LineState& lines() { return *current; }

int waagerecht(int z) { return rules::waagerecht(state().gitter, grsse(), z); }

int senkrecht(int s) { return rules::senkrecht(state().gitter, grsse(), s); }

void letSweepFinish() {
    ui::Application& app = ui::app();
    while (MainPanels::current().Timer2.interval() > 0 && !app.terminated()) app.handleMessage();
}

void voll() {
    const rules::CompletedLines found = rules::vollLines(state().gitter, grsse());
    current->wr = found.wr;
    current->sr = found.sr;
    // The end of a game ranks the score it has, so a game that ended while the stone was set, or
    // during the row's sweep, sweeps and scores nothing more.
    const auto sweepsNow = [](int line) { return line >= 0 && game::state().lauf; };

    const bool row = sweepsNow(current->wr);
    if (row) startSweep(Timer2Timer, 150);
    waitForSweep();
    if (row) clearLine(Line::row);

    const bool column = sweepsNow(current->sr);
    if (column) startSweep(Timer2s, 120);
    waitForSweep();
    if (column) clearLine(Line::column);

    MainPanels::current().Panel2.cursor = pointer::playPanel;
}

void Timer2Timer() { sweepTick(Line::row); }

void Timer2s() { sweepTick(Line::column); }

void makewaag() {
    for (int i = 0; i < grsse(); ++i)
        BoardControls::current().waagl[i].setPosition(BoardControls::current().feld.left() + 20 + i * mmm,
                                                      BoardControls::current().feld.top() - 27);
}

void makesenk() {
    for (int i = 0; i < grsse(); ++i)
        BoardControls::current().senkl[i].setPosition(BoardControls::current().feld.left() - 25,
                                                      BoardControls::current().feld.top() + 20 + i * mmm);
}

}  // namespace board

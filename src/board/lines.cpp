#include "board/lines.h"

#include "audio/sound.h"
#include "board/board.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "platform/run_state.h"
#include "rules/line_finder.h"
#include "ui/application.h"

namespace board {

namespace {

platform::RunState<LineState> current;

using rules::Line;

// Whether the Zeitjoker counting down stands at position i of the line: the wave passes over it.
bool zeitjokerAt(Line line, int i) {
    const rules::Game& g = game::model();
    return g.zeitjoker.a90 && g.zeitjoker.p900 == rules::lineCell(g, line, i);
}

// A Joker's wheel stops when the wave reaches its cell; the wheels stop with the last Joker.
void freeJokersAt(Line line, int i) {
    if (game::sweepReaches(line, i).lastJokerGone) MainPanels::current().Timer4.setInterval(0);
}

// One tick of the wave: every position up to the tick number moves on by one phase. Position i
// runs on counter (i + 1) mod 10; beyond the board the drawing falls outside the picture.
void sweepTick(Line line) {
    const rules::CompletedLines& found = game::model().linien;
    int t = 0;
    for (int i = 0; i <= current->fase; ++i) {
        t = t + 1 > 9 ? 0 : t + 1;
        freeJokersAt(line, i);
        const bool doch = current->stf[t] < 9 && !zeitjokerAt(line, i);
        if (line == Line::row && i == found.sr) {
            // The crossing cell belongs to the column as well: it shows the single star.
            if (doch)
                BoardControls::current().feld.picture().canvas().draw(i * mmm + 8, found.wr * mmm + 8,
                                                                      BoardControls::current().stern);
        } else if (doch) {
            drawOnBoard(zellpunkt(rules::lineCell(game::model(), line, i)),
                        BoardControls::current().sterne[current->stf[t]]);
            ++current->stf[t];
        }
        ui::app().processMessages();
    }
    ++current->fase;
    if (current->fase >= grsse() + 8) {
        MainPanels::current().Timer2.setInterval(0);
        current->sweeping = false;
        game::lineSwept();
        gamePort().mpunkte();
    }
}

// The sweep over a completed line; the pointer is hidden over the play panel while it runs.
void startSweep(void (*handler)(), int pauseMs) {
    ui::app().sleep(pauseMs);
    MainPanels::current().Panel2.cursor = ui::cursor::none;
    audio::sound("cim");
    holdForSweep(true);
    gamePort().undoChanged();
    current->fase = 0;
    MainPanels::current().Timer2.setOnTimer(handler);
    current->stf.fill(0);
    game::setAktion(true);
    current->sweeping = true;
    MainPanels::current().Timer2.setInterval(80);
}

void waitForSweep() {
    ui::app().processMessages();
    letSweepFinish();
}

}  // namespace

const LineState& lines() { return *current; }

void holdForSweep(bool held) { current->reihe = held; }

int waagerecht(int z) { return rules::waagerecht(game::model().gitter, grsse(), z); }

int senkrecht(int s) { return rules::senkrecht(game::model().gitter, grsse(), s); }

void letSweepFinish() {
    ui::Application& app = ui::app();
    while (current->sweeping && !app.terminated()) app.handleMessage();
}

void restartWave() {
    holdForSweep(true);
    current->fase = 0;
    current->stf.fill(0);
    current->sweeping = true;
}

void stopSweep() {
    MainPanels::current().Timer2.setInterval(0);
    current->sweeping = false;
}

void voll() {
    game::checkLines();
    // The end of a game ranks the score it has, so a game that ended while the stone was set, or
    // during the row's sweep, sweeps and scores nothing more.
    const auto sweepsNow = [](int line) { return line >= 0 && game::model().lauf; };

    const bool row = sweepsNow(game::model().linien.wr);
    if (row) startSweep(Timer2Timer, 150);
    waitForSweep();
    if (row) game::clearLine(Line::row);

    const bool column = sweepsNow(game::model().linien.sr);
    if (column) startSweep(Timer2s, 120);
    waitForSweep();
    if (column) game::clearLine(Line::column);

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

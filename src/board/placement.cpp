#include "board/placement.h"

#include "audio/sound.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/lines.h"
#include "board/special_stones.h"
#include "board/stone_generator.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "platform/run_state.h"
#include "rules/placement_rule.h"
#include "rules/special_rules.h"
#include "ui/application.h"

namespace board {

namespace {

platform::RunState<PlacementState> current;

// The life a special stone leads on the board starts the moment it is set.
void startSpecialStone(int X, int Y) {
    SpecialState& sp = specials();
    const ui::Point P = zellpunkt(X, Y);
    switch (state().wert[0]) {
    case stone::Wanderstein:
        sp.wada = true;
        sp.powa = P;
        sp.alt = P;
        sp.wfase = 40;
        sp.powag = ui::Point{X, Y};
        MainPanels::current().Timer8.setInterval(250);
        break;
    case stone::Warnlampe:
        ++sp.anz;
        sp.pola[sp.anz] = P;
        if (MainPanels::current().Timer6.interval() == 0) MainPanels::current().Timer6.setInterval(750);
        break;
    case stone::Zeitjoker:
        sp.p90 = P;
        sp.p900 = ui::Point{X, Y};
        BoardControls::current().L90.setPosition(BoardControls::current().feld.left() + P.x + 10,
                                                 BoardControls::current().feld.top() + P.y + 12);
        sp.a90 = true;
        break;
    case stone::Joker: {
        const int s = welchesfrei();
        state().gitter[X][Y][kJoker] = 1;
        sp.radl[s].platz = P;
        sp.pora[s] = ui::Point{X, Y};
        sp.radl[s].wxx = static_cast<std::int8_t>(s);
        if (MainPanels::current().Timer4.interval() == 0) MainPanels::current().Timer4.setInterval(75);
        break;
    }
    default: break;
    }
}

// The Blitz clears the cell it hits; a stone blitzed away costs 5 points, an empty cell nothing.
void blitzen(int X, int Y, int target) {
    audio::sound("blitz");
    game::addPoints(-rules::blitzKosten(target));
    specials().pobl = ui::Point{X, Y};
    clearCell(X, Y);
    MainPanels::current().Timer7.setInterval(70);
}

bool sweepOrBlitzRunning() {
    return MainPanels::current().Timer2.interval() > 0 || MainPanels::current().Timer7.interval() > 0;
}

void waitWhile(bool (*running)()) {
    ui::Application& app = ui::app();
    while (running() && !app.terminated()) app.handleMessage();
}

}  // namespace

PlacementState& placement() { return *current; }

bool frei(int X, int Y, const aos& st) { return rules::frei(state().gitter, grsse(), X, Y, st); }

bool beilp(int X, int Y) { return rules::beilp(state().gitter, grsse(), X, Y); }

void feldMouseDown(ui::MouseButton button, ui::ShiftState, int x, int y) {
    const game::GameState& g = game::state();
    BoardState& b = state();
    // While the exit confirmation asks, the game is paused: no stone may be set past its clock.
    if (!g.lauf || lines().reihe || current->butt || button != ui::MouseButton::left ||
        gamePort().exitConfirmationShown())
        return;
    const int X = zelle(x);
    const int Y = zelle(y);
    if (X >= grsse() || Y >= grsse()) return;
    if (rules::refusedAt(b.gitter, grsse(), X, Y, b.wert)) return;

    const int target = code(X, Y);
    const bool regular = !isSpecial(b.wert[0]);
    const bool isBlitz = b.wert[0] == stone::Blitz;
    b.mx = static_cast<std::int8_t>(X);
    b.my = static_cast<std::int8_t>(Y);
    game::stoneSet(!regular);
    current->butt = true;
    game::setAktion(true);
    gamePort().nozur(true);
    GeneratorState& gen = generator();
    if (gen.gleich < 10) ++gen.gleich;

    // Until the next stone is drawn the undo is offered for a regular stone only.
    if (regular) {
        gamePort().rck->picture().loadFromResource("EO");
        gamePort().rck->show();
    } else {
        gamePort().rck->hide();
    }
    game::addPoints(1);
    gamePort().ru->hide();

    const ui::Point P = zellpunkt(X, Y);
    const ui::Picture& hand = BoardControls::current().stein.picture();
    BoardControls::current().feld.picture().canvas().copyRect(ui::Rect{P.x, P.y, P.x + mass, P.y + mass}, hand,
                                                              hand.bounds());
    BoardControls::current().stein.hide();

    if (isBlitz) {
        blitzen(X, Y, target);
    } else {
        b.gitter[X][Y][kCode] = b.wert[0];
        b.gitter[X][Y][kMuster] = b.wert[1];
    }
    startSpecialStone(X, Y);
    gamePort().mpunkte();
    if (!isBlitz) audio::sound("klick");

    ui::Application& app = ui::app();
    app.processMessages();
    if (!isBlitz) voll();
    // The next stone comes only once the board has settled: sweeps, Blitz and Zeitjoker decay.
    waitWhile(sweepOrBlitzRunning);
    waitWhile([] { return MainPanels::current().Timer5.interval() > 0; });
    if (!app.terminated()) {
        // A game that ended meanwhile (its time ran out, or START and yes) keeps its hand empty
        // and its swap buttons grey.
        if (g.lauf) makestein(true);
        game::setAktion(false);
        lines().reihe = false;
    }
    current->butt = false;
}

}  // namespace board

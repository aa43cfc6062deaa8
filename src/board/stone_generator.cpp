#include "board/stone_generator.h"

#include "board/board.h"
#include "board/board_controls.h"
#include "board/game_port.h"
#include "board/lines.h"
#include "board/special_stones.h"
#include "board/stone_painters.h"
#include "main_window/window_layout.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "rules/stone_choice.h"
#include "settings/settings.h"

namespace board {

namespace {

platform::RunState<GeneratorState> current;

int drawSpecial(bool rk) {
    const settings::Settings& s = settings::state();
    const SpecialState& sp = specials();
    const rules::SpecialChances chances{.rk = rk,
                                        .gleich = current->gleich,
                                        .rrr = current->rrr,
                                        .wanderer = s.wanderer,
                                        .blitz = s.blitz,
                                        .lampe = s.lampe,
                                        .joker = s.joker,
                                        .rad = s.rad,
                                        .wada = sp.wada,
                                        .anz = sp.anz,
                                        .a90 = sp.a90,
                                        .welches = sp.welches};
    return rules::drawSpecial(chances, platform::Random);
}

void drawRegular() {
    const rules::RegularStone st = rules::drawRegular(current->merkfarbe, current->merkwert, platform::Random);
    state().wert[0] = static_cast<std::int8_t>(st.colour);
    current->merkfarbe = static_cast<std::int8_t>(st.colour);
    current->rrr = st.pattern;
    current->merkwert = st.pattern;
}

// The stone set last goes back into the hand; the stone that was in hand stays parked in
// merkfarbe and merkwert until the taken-back stone is set again.
void takeBack() {
    BoardState& b = state();
    current->rrr = b.gitter[b.mx][b.my][kMuster] - 1;
    b.wert[0] = b.gitter[b.mx][b.my][kCode];
    clearCell(b.mx, b.my);
    current->rcksetzer = 2;
    paintBlack(zellpunkt(b.mx, b.my));
}

void restoreParked() {
    current->rrr = current->merkwert;
    state().wert[0] = current->merkfarbe;
    current->rcksetzer = 0;
}

// A Zeitjoker in hand shows its full 90 seconds over the stone; nothing counts until it is set.
void showCountdownInHand() {
    const ui::Point stelle = main_window::layout().stelle;
    BoardControls::current().L90.setPosition(stelle.x + 10, stelle.y + 12);
    BoardControls::current().L90.show();
    BoardControls::current().L90.setCaption("90");
}

}  // namespace

GeneratorState& generator() { return *current; }

void beginGame() { current->gleich = 0; }

void takeBackNext() { current->rcksetzer = 1; }

int zufallsstein(bool rk) {
    const int special = drawSpecial(rk);
    if (special == stone::leer) {
        drawRegular();
        return state().wert[0];
    }
    state().wert[0] = static_cast<std::int8_t>(special);
    current->rrr = keinMuster;
    current->merkfarbe = static_cast<std::int8_t>(special);
    SpecialState& sp = specials();
    if (special == stone::Zeitjoker) {
        sp.f90 = 11;
        sp.z90 = 90;
    }
    if (special == stone::Joker) {
        ++sp.welches;
        sp.radl[sp.welches].phase = 2;
    }
    return special;
}

void makestein(bool rk) {
    BoardState& b = state();
    LineState& l = lines();
    BoardControls::current().stein.setPosition(main_window::layout().stelle.x, main_window::layout().stelle.y);

    // No undo after a special stone or after a placement that completed a line. merkfarbe still
    // holds the stone drawn before, which is normally the one just set.
    const bool gs = isSpecial(current->merkfarbe) || l.wr >= 0 || l.sr >= 0;

    if (current->rcksetzer == 1) {
        takeBack();
    } else if (current->rcksetzer == 2) {
        restoreParked();
    } else if (zufallsstein(rk) == stone::Zeitjoker) {
        showCountdownInHand();
    }

    BoardControls::current().stein.picture().loadFromResource(b.wert[0]);
    if (current->rrr != keinMuster) {
        paintPattern(BoardControls::current().stein.picture().canvas(), current->rrr);
        b.wert[1] = static_cast<std::int8_t>(current->rrr + 1);
    }
    // A swap neither offers nor withdraws the undo.
    if (rk) gamePort().rck->setVisible(!isSpecial(b.wert[0]) && !gs);
    gamePort().nozur(isSpecial(b.wert[0]));
    BoardControls::current().stein.show();
    l.wr = -1;
    l.sr = -1;
}

}  // namespace board

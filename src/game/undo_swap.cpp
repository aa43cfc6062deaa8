#include "game/undo_swap.h"

#include "audio/sound.h"
#include "board/stone_generator.h"
#include "game/game_controls.h"
#include "game/game_state.h"
#include "game/score.h"
#include "shell/exit_confirmation.h"
#include "shell/form1.h"

namespace game {

void machgrau() {
    for (ui::Image* field : {&Form1->gg1, &Form1->gg2, &Form1->gg3}) field->picture().loadFromResource("GGR");
}

namespace {

// Neither correction may act while no game runs, while a placement is being processed, while the
// game waits for the exit confirmation's answer, or while the undo is already used up.
bool undoAllowed() {
    const GameState& g = state();
    return g.lauf && !g.aktion && !exitConfirmationShown() && board::generator().rcksetzer == 0;
}

}  // namespace

void rckMouseDown(ui::MouseButton, ui::ShiftState, int, int) {
    if (!undoAllowed()) return;
    Form1->rck.picture().loadFromResource("EU");
}

void rckMouseUp(ui::MouseButton, ui::ShiftState, int, int) {
    if (!undoAllowed()) return;
    audio::sound("zur");
    board::takeBackNext();
    board::makestein(true);
    state().punkte -= 5;
    mpunkte();
    Form1->rck.hide();
}

void gg1Click(ui::Control* sender) {
    GameState& g = state();
    if (!g.lauf || g.aktion || exitConfirmationShown()) return;
    if (board::isSpecial(board::generator().merkfarbe)) return;
    const int tag = swapTag(sender);
    if (tag < 0 || !g.zur[tag]) return;
    const bool undoOffered = Form1->rck.visible();
    audio::sound("zur");
    ui::Image* const fields[] = {&Form1->gg1, &Form1->gg2, &Form1->gg3};
    fields[tag]->picture().loadFromResource("GRT");
    g.zur[tag] = false;
    board::makestein(false);
    Form1->rck.setVisible(!g.gesetzt && undoOffered);
    g.punkte -= 3;
    mpunkte();
}

}  // namespace game

#include "game/undo_swap.h"

#include "audio/sound.h"
#include "board/stone_generator.h"
#include "game/exit_confirmation.h"
#include "game/game_controls.h"
#include "game/score.h"
#include "game_state/game_state.h"

namespace game {

void machgrau() {
    for (ui::Image* field : {&GameControls::current().gg1, &GameControls::current().gg2, &GameControls::current().gg3})
        field->picture().loadFromResource("GGR");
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
    GameControls::current().rck.picture().loadFromResource("EU");
}

void rckMouseUp(ui::MouseButton, ui::ShiftState, int, int) {
    if (!undoAllowed()) return;
    audio::sound("zur");
    board::takeBackNext();
    board::makestein(true);
    state().punkte -= 5;
    mpunkte();
    GameControls::current().rck.hide();
}

void gg1Click(ui::Control* sender) {
    GameState& g = state();
    if (!g.lauf || g.aktion || exitConfirmationShown()) return;
    if (board::isSpecial(board::generator().merkfarbe)) return;
    const int tag = swapTag(sender);
    if (tag < 0 || !g.zur[tag]) return;
    const bool undoOffered = GameControls::current().rck.visible();
    audio::sound("zur");
    ui::Image* const fields[] = {&GameControls::current().gg1, &GameControls::current().gg2,
                                 &GameControls::current().gg3};
    fields[tag]->picture().loadFromResource("GRT");
    g.zur[tag] = false;
    board::makestein(false);
    GameControls::current().rck.setVisible(!g.gesetzt && undoOffered);
    g.punkte -= 3;
    mpunkte();
}

}  // namespace game

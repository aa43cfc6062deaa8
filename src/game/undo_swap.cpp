#include "game/undo_swap.h"

#include "audio/sound.h"
#include "board/stone_generator.h"
#include "game/exit_confirmation.h"
#include "game/game_controls.h"
#include "game/score.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"

namespace game {

void machgrau() {
    for (ui::Image* field : {&GameControls::current().gg1, &GameControls::current().gg2, &GameControls::current().gg3})
        field->picture().loadFromResource("GGR");
}

void showUndo() { GameControls::current().rck.setVisible(model().undoOffered); }

namespace {

// Neither correction may act while a placement is being processed or while the game waits for the
// exit confirmation's answer; the rules decide the rest.
bool correctionsWait() { return state().aktion || exitConfirmationShown(); }

// The correction's sound, the new stone in hand and the score it cost.
void showCorrection(const rules::NextStone& next) {
    audio::sound("zur");
    board::showNextStone(next);
    mpunkte();
}

}  // namespace

void rckMouseDown(ui::MouseButton, ui::ShiftState, int, int) {
    if (correctionsWait() || !rules::undoPossible(model())) return;
    GameControls::current().rck.picture().loadFromResource("EU");
}

void rckMouseUp(ui::MouseButton, ui::ShiftState, int, int) {
    if (correctionsWait()) return;
    if (const std::optional<rules::NextStone> next = undo()) showCorrection(*next);
}

void gg1Click(ui::Control* sender) {
    if (correctionsWait()) return;
    const int tag = swapTag(sender);
    const std::optional<rules::NextStone> next = swap(tag);
    if (!next) return;
    ui::Image* const fields[] = {&GameControls::current().gg1, &GameControls::current().gg2,
                                 &GameControls::current().gg3};
    fields[tag]->picture().loadFromResource("GRT");
    showCorrection(*next);
}

}  // namespace game

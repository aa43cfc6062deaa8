#include "game/keyboard.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "board/board_drawing.h"
#include "game/board_keys.h"
#include "game/exit_confirmation.h"
#include "game/function_bar.h"
#include "game/game_controls.h"
#include "game/game_lifecycle.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "help/help_viewer.h"
#include "main_window/main_panels.h"
#include "settings/settings.h"
#include "ui/application.h"

namespace game {

namespace {

// Escape on the play panel while no game runs: back to the menu. The timers go on ticking there,
// which shows nowhere.
void backToMenu() {
    MainPanels& f = MainPanels::current();
    GameControls::current().Label1.hide();
    audio::sound("ende");
    f.Panel1.show();
    f.Panel2.hide();
    ui::app().processMessages();
    audio::musikaus();
}

// Escape during a game pauses it and asks whether to give it up.
void askToGiveUp() {
    audio::sound("blub");
    stopp();
    Forme->show();
}

void escape() {
    MainPanels& f = MainPanels::current();
    if (f.Panel3.visible()) {
        if (bestlist::correctionOffered())
            bestlist::reopenNameEntry();
        else
            bestlist::p3();
    } else if (model().lauf) {
        // While the question is up it has the keyboard; the game stays paused until it is answered.
        if (exitConfirmationShown())
            Forme->raise();
        else
            askToGiveUp();
    } else if (f.Panel2.visible()) {
        backToMenu();
    } else {
        f.mainForm.close();  // on the menu: the program ends
    }
}

// F1 over the play panel: the help, while a running game waits for it to be closed.
void helpOverPlay() {
    const bool running = model().lauf;
    if (running) stopp();
    runHelpViewer();
    if (running && !ui::app().terminated()) starten();
}

// B: a look at the best list, as a click on the score display gives it.
void bestListForInformation() {
    const ui::Rect score = state().purect;
    const int x = (score.left + score.right) / 2, y = (score.top + score.bottom) / 2;
    higMouseUp(ui::MouseButton::left, ui::shiftNone, x, y);
}

// The play panel's keys beside those of the board; true when the key was one of them.
bool playPanelKeyUp(int key) {
    if (key != ui::key::f1 && key != 'B') return false;
    if (!playKeysMayAct()) return true;
    if (key == ui::key::f1)
        helpOverPlay();
    else
        bestListForInformation();
    return true;
}

}  // namespace

void FormKeyDown(int& key, ui::ShiftState shift) {
    BestListControls& f = BestListControls::current();
    if (boardKeyDown(key, shift)) return;
    // Enter closes the list once no name is asked for, but not the Enter that just finished one.
    if (key != ui::key::enter || bestlist::panel().sperre || f.Edit1.visible() ||
        !MainPanels::current().Panel3.visible())
        return;
    key = 0;
    if (bestlist::fileState().mani) bestlist::speichern(settings::state().datei);  // an empty list instead
    bestlist::p3();
}

void FormKeyUp(int& key, ui::ShiftState shift) {
    MainPanels& f = MainPanels::current();
    if (key == 'N' && f.Panel1.visible()) {
        openPlayPanelFromMenu();
    } else if (key == 'E' && f.Panel1.visible()) {
        f.mainForm.close();
    } else if (key == ui::key::escape && !state().flag) {
        key = 0;
        escape();
    } else if (!playPanelKeyUp(key)) {
        boardKeyUp(key, shift);
    }
    bestlist::nameKeyReleased();
}

}  // namespace game

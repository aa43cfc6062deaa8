#include "game/keyboard.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "board/board_drawing.h"
#include "game/board_keys.h"
#include "game/function_bar.h"
#include "game/game_lifecycle.h"
#include "game/game_state.h"
#include "settings/settings.h"
#include "shell/exit_confirmation.h"
#include "shell/form1.h"
#include "shell/title.h"
#include "ui/application.h"

namespace game {

namespace {

KeyboardState current;

// Escape on the play panel while no game runs: back to the menu. The timers go on ticking there,
// which shows nowhere.
void backToMenu() {
    TForm1& f = *Form1;
    f.Label1.hide();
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
    TForm1& f = *Form1;
    if (f.Panel3.visible()) {
        if (bestlist::correctionOffered())
            bestlist::reopenNameEntry();
        else
            board::p3();
    } else if (state().lauf) {
        // While the question is up it has the keyboard; the game stays paused until it is answered.
        if (exitConfirmationShown())
            Forme->raise();
        else
            askToGiveUp();
    } else if (f.Panel2.visible()) {
        backToMenu();
    } else {
        f.close();  // on the menu: the program ends
    }
}

}  // namespace

KeyboardState& keyboard() { return current; }
void resetKeyboardState() { current = KeyboardState{}; }

void nameKeyHeld() { current.sperre = true; }

void FormKeyDown(int& key, ui::ShiftState shift) {
    TForm1& f = *Form1;
    if (boardKeyDown(key, shift)) return;
    // Enter closes the list once no name is asked for, but not the Enter that just finished one.
    if (key != ui::key::enter || current.sperre || f.Edit1.visible() || !f.Panel3.visible()) return;
    key = 0;
    if (bestlist::fileState().mani) bestlist::speichern(settings::state().datei, f);  // an empty list instead
    board::p3();
}

void FormKeyUp(int& key, ui::ShiftState shift) {
    TForm1& f = *Form1;
    // The title takes no key while it runs; once it waits, any key only opens the menu.
    const int danach = shell::title().danach;
    if (danach == 1) {
        shell::beibeginn();
        return;
    }
    if (danach < 1) return;
    if (key == 'N' && f.Panel1.visible()) {
        openPlayPanelFromMenu();
    } else if (key == 'E' && f.Panel1.visible()) {
        f.close();
    } else if (key == ui::key::escape && !state().flag) {
        key = 0;
        escape();
    } else {
        boardKeyUp(key, shift);
    }
    current.sperre = false;
}

}  // namespace game

#include <string>

#include "audio/sound.h"
#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "bestlist/bestlist_rows.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "settings/settings.h"

namespace bestlist {

namespace {

bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The blink pauses while a name is taken or given back, so its buzz does not cut into the sounds
// of the entry.
void holdBlink(bool held) { MainPanels::current().Timer1.setEnabled(!held); }

}  // namespace

bool nameIsBlank() {
    for (char c : BestListControls::current().Edit1.text())
        if (!blank(c)) return false;
    return true;
}

void Edit1KeyPress(std::string& text) {
    BestListControls& f = BestListControls::current();
    if (text == "\x1b") {
        text.clear();
    } else if (text == "\r") {
        text.clear();
        if (!f.Edit1.visible() || nameIsBlank()) return;
        holdBlink(true);
        audio::stopSound();
        audio::sound("blub");
        editfertig(true);
        holdBlink(false);
    } else {
        audio::sound("tip");
        // The player sees at once what the list will keep of the name.
        text = storableRow(text);
    }
}

void Edit1Change() { BestListControls::current().taste2.setVisible(nameIsBlank()); }

void Edit1KeyDown(int&, ui::ShiftState) { nameKeyHeld(); }

void editfertig(bool von13) {
    BestListControls& f = BestListControls::current();
    const game::GameState& g = game::state();
    enterName(g.rang, game::model().punkte, f.Edit1.text());
    showRows(f);
    f.Edit1.hide();
    l6(von13 ? 1 : 0);
    speichern(settings::state().datei);
}

bool correctionOffered() { return panel().status == StatusMode::corrected; }

void reopenNameEntry() {
    BestListControls& f = BestListControls::current();
    holdBlink(true);
    audio::stopSound();
    l6(0);
    audio::sound("blub");
    f.Edit1.show();
    f.Edit1.setText("");
    f.Edit1.setFocus();
    holdBlink(false);
}

}  // namespace bestlist

#include "game/game_lifecycle.h"

#include "audio/audio_controls.h"
#include "audio/audio_state.h"
#include "audio/music.h"
#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "board/board.h"
#include "board/board_controls.h"
#include "board/board_drawing.h"
#include "board/lines.h"
#include "board/special_stones.h"
#include "board/stone_generator.h"
#include "game/board_keys.h"
#include "game/game_clock.h"
#include "game/game_controls.h"
#include "game/score.h"
#include "game/swap_buttons.h"
#include "game/undo_swap.h"
#include "game/waiting.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "help/help_viewer.h"
#include "main_window/main_panels.h"
#include "settings/settings.h"
#include "ui/application.h"

namespace game {

namespace {

// The numbers along the board's edges: as many as the board has cells.
void showNumberLabels() {
    BoardControls& f = BoardControls::current();
    for (int i = 0; i < board::maxGrsse; ++i) {
        f.waagl[i].setVisible(i < board::grsse());
        f.senkl[i].setVisible(i < board::grsse());
    }
    board::makewaag();
    board::makesenk();
}

// The Joker wheels, the Warnlampen and the Wanderstein never end on their own, so a pause holds them.
void enableEndlessAnimations(bool on) {
    MainPanels& f = MainPanels::current();
    for (ui::Timer* t : {&f.Timer4, &f.Timer6, &f.Timer8}) t->setEnabled(on);
}

// The note sits halfway between the board and the function bar; the area around it takes its clicks.
void placeMusicNote() {
    AudioControls& f = AudioControls::current();
    const int r = BoardControls::current().feld.right();
    f.note.setPosition(r + (765 - r - f.note.width()) / 2, 300);
    f.klicker.setBounds(f.note.left() - 10, f.note.top() - 10, f.note.width() + 20, f.note.height() + 20);
}

// The slider sits higher when there is no wall clock above it.
void placeVolumeSlider(bool uhrda) {
    AudioControls& f = AudioControls::current();
    f.schieber.setTop(uhrda ? 78 : 38);
    f.kopf.setTop(f.schieber.top() - 4);
}

}  // namespace

void beineu() {
    MainPanels& f = MainPanels::current();
    const settings::Settings& s = settings::state();
    GameControls::current().Label1.hide();
    freshBoard(true);
    audio::noteMediaFailure(false);
    placeMusicNote();
    closeHelpViewer();
    f.Timer3.setInterval(1000);
    Timer3Timer();
    handlingEnd(false);
    ui::app().processMessages();
    ui::app().sleep(40);
    grundstellung();
    GameControls::current().nouhr.setVisible(!s.uhrda);
    placeVolumeSlider(s.uhrda);
    f.Panel2.show();
    f.Panel1.hide();
    // The menu's plates are not seen again before the game is over; they load again for the menu.
    releasePanel(f.Panel1);
    f.Timer1.setOnTimer(bestlist::Timerbest);  // from now on it blinks the best list's header
    showNumberLabels();
    if (!bestlist::takeInformationLook()) board::gesperrt();  // a fresh board: every cell plain
    audio::startMusic();
    const bool musicWorks = s.musik && !audio::state().offenfehler;
    AudioControls::current().schieber.setVisible(s.ton || musicWorks);
    AudioControls::current().kopf.setVisible(AudioControls::current().schieber.visible());
    AudioControls::current().note.setVisible(musicWorks);
}

void undlos() {
    GameControls& f = GameControls::current();
    const rules::NextStone first = beginGame();
    f.ru.picture().loadFromResource("GRO");
    f.ru.show();
    board::resetSpecialStones();
    MainPanels::current().Timer3.setOnTimer(
        Timer3Timer);  // restarts the second, so the first one ends a second from now
    teilstellung();
    board::schwarz();
    BoardControls::current().stein.picture().canvas().pen.width = 4;
    board::showNextStone(first);
    handlingEnd(false);
    BoardControls::current().hlp.transparent = false;
    starten();
}

void teilstellung() {
    BoardControls& f = BoardControls::current();
    f.L90.hide();
    f.bm.transparent = false;
    normalDigits();
    zeitsz(0);
    zeits(0);
    zeitmz(0);
    zeitm(0);
    mpunkte();
}

void amende() {
    GameControls& f = GameControls::current();
    endGame();
    hideBoardCursor();
    machgrau();
    f.ru.hide();
    f.ru.picture().loadFromResource("RU");
    BoardControls::current().stein.hide();
    showUndo();
}

void grundstellung() {
    prepareBoard();
    teilstellung();
    amende();
}

void stopp() {
    haltClock(true);
    enableEndlessAnimations(false);
}

void starten() {
    enableEndlessAnimations(true);
    haltClock(false);
}

void timeraus() {
    MainPanels& f = MainPanels::current();
    for (ui::Timer* t : {&f.Timer1, &f.Timer3}) t->setInterval(0);
    board::stopSweep();
    board::stopSpecialStones();
}

void machen(bool pause) {
    BestListControls& f = BestListControls::current();
    const GameState& g = state();
    stopp();
    amende();
    MainPanels::current().Timer8.setInterval(0);  // the Wanderstein stops for good
    handlingEnd(true);
    zeitsz(0);
    zeits(0);
    // A line being swept as the game ends still earns its points: the list ranks the score shown.
    board::letSweepFinish();
    bestlist::lesen(settings::state().datei, f);
    placeReached(bestlist::fileState().mani ? 11 : bestlist::einordnen() + 1);
    bestlist::l6(0);
    if (g.rang <= 10) bestlist::edittop();
    f.Edit1.setText("");
    // After a time-out the player gets a moment to see the final board before the list covers it.
    if (pause) letEventsRunUntil(ui::app().tickCount() + 1500);
    f.taste2.setVisible(g.rang <= 10);  // no finishing the entry without a name
    freshBoard(false);
    MainPanels::current().Panel3.show();
    if (f.Edit1.visible()) f.Edit1.setFocus();
    handlingEnd(false);
}

}  // namespace game

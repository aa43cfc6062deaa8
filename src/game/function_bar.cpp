#include "game/function_bar.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "bestlist/bestlist_panel.h"
#include "game/exit_confirmation.h"
#include "game/game_controls.h"
#include "game/game_lifecycle.h"
#include "game/swap_buttons.h"
#include "game/undo_swap.h"
#include "game/wall_clock.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "main_window/window_layout.h"
#include "platform/translation.h"
#include "ui/application.h"

namespace game {

namespace {

bool overClockFace(int X, int Y) {
    const int dx = main_window::uhrml - X, dy = main_window::uhrmo - Y;
    const int rd = main_window::layout().rd;
    return dx * dx + dy * dy < rd * rd;
}

// Hints end a little further left of the clock than the date line does.
void showHint(const char* text) {
    ui::Label& label = GameControls::current().Label1;
    label.setCaption(text);
    label.setLeft(main_window::layout().uhlx - label.width() - 15);
    label.show();
}

// The released button stays in sight for a moment before anything happens.
void pauseAfterRelease(int ms) {
    ui::app().processMessages();
    ui::app().sleep(ms);
}

// ENDE on the idle play panel: back to the menu, everything on the play panel stops.
void leavePlayPanel() {
    MainPanels& f = MainPanels::current();
    timeraus();
    f.Panel1.show();
    f.Panel2.hide();
    GameControls::current().Label1.hide();
    ui::app().processMessages();
    audio::musikaus();
}

// START during a game asks first; "yes" ends the game early and ranks its score.
void askToEndEarly() {
    GameControls& f = GameControls::current();
    audio::sound("blub");
    stopp();
    Forme->nurweg = TForme::startMode;
    f.ru.hide();
    Forme->show();
    while (Forme->visible() && !ui::app().terminated()) ui::app().handleMessage();
    if (ui::app().terminated() || Forme->nurweg == TForme::answeredNo) return;
    MainPanels::current().Timer1.setInterval(900);  // the best list's header starts blinking after this
    machen(false);
}

}  // namespace

void higMouseDown(ui::MouseButton, ui::ShiftState, int X, int Y) {
    if (exitConfirmationShown() || state().flag) return;
    GameControls& f = GameControls::current();
    if (f.eu.bounds().contains(X, Y)) {
        f.eu.show();
    } else if (f.ru.bounds().contains(X, Y)) {
        f.ru.picture().loadFromResource("RU");
        f.ru.show();
    }
}

void zurinfo() {
    bestlist::l6(2);
    if (model().lauf) stopp();
    bestlist::showForInformation();
    while (MainPanels::current().Panel3.visible() && !ui::app().terminated()) ui::app().handleMessage();
    if (model().lauf) starten();
}

void higMouseUp(ui::MouseButton, ui::ShiftState, int X, int Y) {
    GameControls& f = GameControls::current();
    const GameState& g = state();
    f.Label1.hide();
    if (exitConfirmationShown() || g.flag) return;
    if (g.purect.contains(X, Y)) {
        // A look at the list: a running game waits meanwhile.
        audio::sound("blub");
        zurinfo();
    } else if (f.eu.bounds().contains(X, Y)) {
        audio::sound("ende");
        stopp();
        f.eu.hide();
        pauseAfterRelease(100);
        if (model().lauf) {
            // The confirmation answers for itself: "yes" leaves for the menu, "no" resumes.
            Forme->nurweg = 0;
            Forme->show();
        } else {
            leavePlayPanel();
        }
    } else if (f.ru.bounds().contains(X, Y)) {
        if (!model().lauf) {
            audio::sound("start");
            undlos();
        } else {
            askToEndEarly();
        }
    } else {
        if (!model().lauf) f.ru.hide();
        f.eu.hide();
    }
}

void higMouseMove(ui::ShiftState, int X, int Y) {
    GameControls& f = GameControls::current();
    const GameState& g = state();
    if (overClockFace(X, Y)) {
        zzt();
        f.Label1.show();
    } else if (g.purect.contains(X, Y)) {
        holdDateLine(true);  // the date line must not overwrite the hint
        showHint(platform::tr("Bestenliste"));
    } else {
        f.Label1.hide();
        holdDateLine(false);
    }
}

void showStoneAccepted() {
    GameControls& f = GameControls::current();
    nozur(true);
    if (model().undoOffered) f.rck.picture().loadFromResource("EO");
    showUndo();
    f.ru.hide();
}

void openPlayPanelFromMenu() {
    GameControls::current().neu2.hide();
    GameControls::current().ende2.hide();
    beineu();
}

void neuMouseMove() { GameControls::current().neu2.show(); }
void neuMouseLeave() { GameControls::current().neu2.hide(); }
void endeMouseMove() { GameControls::current().ende2.show(); }
void endeMouseLeave() { GameControls::current().ende2.hide(); }

void neuMouseDown() {
    GameControls& f = GameControls::current();
    f.neu2.setPosition(f.neu.left() + neuFace.x + 1, f.neu.top() + neuFace.y + 1);
}

void neuMouseUp() {
    GameControls& f = GameControls::current();
    // Back to its place, however the presses and releases of several buttons came in.
    f.neu2.setPosition(f.neu.left() + neuFace.x, f.neu.top() + neuFace.y);
    openPlayPanelFromMenu();
}

void endeMouseDown() {
    GameControls& f = GameControls::current();
    f.ende2.setPosition(f.ende.left() + endeFace.x + 1, f.ende.top() + endeFace.y + 1);
}

void endeMouseUp() {
    GameControls& f = GameControls::current();
    f.ende2.setPosition(f.ende.left() + endeFace.x, f.ende.top() + endeFace.y);
    pauseAfterRelease(150);
    MainPanels::current().mainForm.close();  // the program ends
}

}  // namespace game

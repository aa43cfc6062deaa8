#include "bestlist/bestlist_panel.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/sound.h"
#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_file.h"
#include "board/board_controls.h"
#include "board/board_drawing.h"
#include "board/game_port.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "platform/run_state.h"
#include "platform/translation.h"
#include "settings/settings.h"
#include "ui/application.h"

namespace bestlist {

namespace {

platform::RunState<PanelState> current;

struct StatusLine {
    std::string text;
    ui::Color colour;
    bool opaque;
    int offset;  // from the list's right edge to the line's right edge
};

// The score in five characters, right-aligned, and its unit; the blanks in front of short scores
// shift the line right by half a blank each, so the digits stay near where long ones would end.
StatusLine scoreLine(int punkte, const ui::Font& font) {
    char line[64];
    std::snprintf(line, sizeof line, platform::trPlural("%5d Punkt", "%5d Punkte", static_cast<unsigned long>(punkte)),
                  punkte);
    const std::string text = line;
    ui::Picture scratch;
    scratch.canvas().font = font;
    const int halfBlank = scratch.canvas().textWidth(" ") / 2;
    int offset = 105;
    for (std::size_t i = 0; i < 4 && i < text.size(); ++i)
        if (text[i] == ' ') offset += halfBlank;
    return {text, ui::rgb(0xAA, 0x00, 0x00), false, offset};
}

// The game reached a place with points: the name is asked for.
bool nameWanted() {
    const game::GameState& g = game::state();
    return g.rang >= 1 && g.rang <= 10 && game::model().punkte > 0;
}

StatusLine statusLine(StatusMode mode, const ui::Font& font) {
    const int punkte = game::model().punkte;
    if (mode == StatusMode::information) return {platform::tr("Information"), ui::rgb(0x00, 0x00, 0x80), false, 112};
    if (mode == StatusMode::corrected)
        return {platform::tr(" Korrektur mit ESC "), ui::rgb(0x99, 0x00, 0x00), true, 60};
    if (nameWanted()) return {platform::tr("Bitte Name eingeben"), ui::rgb(0x31, 0x31, 0x31), false, 55};
    if (punkte == 0) return {platform::tr("Keine Punkte"), ui::rgb(0xAA, 0x00, 0x00), false, 100};
    return scoreLine(punkte, font);
}

// The rectangle of the close button's face, in the list picture's coordinates.
ui::Rect closeButton() {
    const BestListControls& f = BestListControls::current();
    const ui::Rect r = f.taste.bounds();
    const int x = f.Liste.left(), y = f.Liste.top();
    return ui::Rect{r.left - x, r.top - y, r.right - x, r.bottom - y};
}

}  // namespace

PanelState& panel() { return *current; }

bool takeInformationLook() { return std::exchange(current->nurinfo, false); }

void nameKeyHeld() { current->sperre = true; }
void nameKeyReleased() { current->sperre = false; }

void l6(int korr) {
    BestListControls& f = BestListControls::current();
    current->status = static_cast<StatusMode>(korr);
    ui::Label& line = f.Label6;
    const StatusLine s = statusLine(current->status, line.font());
    line.setCaption(s.text);
    line.editFont().color = s.colour;
    line.fontChanged();
    line.transparent = !s.opaque;
    line.invalidate();
    line.setLeft(f.Liste.right() - line.width() - s.offset);
    if (current->status == StatusMode::afterGame) f.Edit1.setVisible(nameWanted());
    f.Label4.setCaption(platform::trFormat("Schwierigkeitsgrad %.2d", settings::state().keit));
}

void edittop() {
    BestListControls& f = BestListControls::current();
    f.Edit1.setTop(f.Liste.top() + 36 * game::state().rang + 12);
    f.taste2.setVisible(f.Edit1.visible());
}

void ListeMouseDown(ui::MouseButton, ui::ShiftState, int X, int Y) {
    BestListControls& f = BestListControls::current();
    if (!closeButton().contains(X, Y)) return;
    if (!f.Edit1.visible() || !nameIsBlank()) f.taste.show();
    if (f.Edit1.visible()) editfertig(false);
    // A damaged list is replaced by an empty one when the player acknowledges it.
    if (fileState().mani) speichern(settings::state().datei);
}

void p3() {
    MainPanels& f = MainPanels::current();
    f.Timer1.setInterval(0);
    audio::stopSound();
    audio::sound("blub");
    const bool nurinfo = current->nurinfo;
    if (!takeInformationLook()) board::gesperrt();
    f.Panel3.hide();
    current->status = StatusMode::afterGame;  // what the closed list offered goes with it
    BestListControls::current().Image4.hide();
    releasePanel(f.Panel3);
    // After a look at the list during a game, its stone in hand and undo button stay.
    if (!nurinfo) {
        board::gamePort().undoChanged();
        BoardControls::current().stein.hide();
    }
}

void ListeMouseUp(ui::MouseButton, ui::ShiftState, int, int) {
    BestListControls& f = BestListControls::current();
    if (!f.taste.visible()) return;
    f.taste.hide();
    ui::app().processMessages();
    ui::app().sleep(125);
    p3();
}

void showForInformation() {
    BestListControls& f = BestListControls::current();
    lesen(settings::state().datei, f);
    current->nurinfo = true;
    f.taste2.hide();
    f.Edit1.hide();
    MainPanels::current().Panel3.show();
}

}  // namespace bestlist

#include "bestlist/bestlist_panel.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/sound.h"
#include "bestlist/bestlist_file.h"
#include "board/board_drawing.h"
#include "game/game_lifecycle.h"
#include "game/game_state.h"
#include "settings/settings.h"
#include "shell/form1.h"
#include "ui/application.h"

namespace bestlist {

namespace {

PanelState current;

struct StatusLine {
    std::string text;
    ui::Color colour;
    bool opaque;
    int offset;  // from the list's right edge to the line's right edge
};

// The score in five characters, right-aligned, and its unit; the blanks in front of short scores
// shift the line right by half a blank each, so the digits stay near where long ones would end.
StatusLine scoreLine(int punkte, const ui::Font& font) {
    char number[16];
    std::snprintf(number, sizeof number, "%5d", punkte);
    std::string text = std::string(number) + " Punkt" + (punkte == 1 ? "" : "e");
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
    return g.rang >= 1 && g.rang <= 10 && g.punkte > 0;
}

StatusLine statusLine(int korr, const ui::Font& font) {
    const int punkte = game::state().punkte;
    if (korr == 2) return {"Information", ui::rgb(0x00, 0x00, 0x80), false, 112};
    if (korr == 1) return {" Korrektur mit ESC ", ui::rgb(0x99, 0x00, 0x00), true, 60};
    if (nameWanted()) return {"Bitte Name eingeben", ui::rgb(0x31, 0x31, 0x31), false, 55};
    if (punkte == 0) return {"Keine Punkte", ui::rgb(0xAA, 0x00, 0x00), false, 100};
    return scoreLine(punkte, font);
}

// The rectangle of the close button's face, in the list picture's coordinates.
ui::Rect closeButton() {
    const TForm1& f = *Form1;
    const ui::Rect r = f.taste.bounds();
    const int x = f.Liste.left(), y = f.Liste.top();
    return ui::Rect{r.left - x, r.top - y, r.right - x, r.bottom - y};
}

}  // namespace

PanelState& panel() { return current; }
void resetPanelState() { current = PanelState{}; }

bool takeInformationLook() { return std::exchange(current.nurinfo, false); }

void l6(int korr) {
    TForm1& f = *Form1;
    ui::Label& line = f.Label6;
    const StatusLine s = statusLine(korr, line.font());
    line.setCaption(s.text);
    line.editFont().color = s.colour;
    line.fontChanged();
    line.transparent = !s.opaque;
    line.invalidate();
    line.setLeft(f.Liste.right() - line.width() - s.offset);
    if (korr == 0) f.Edit1.setVisible(nameWanted());
    char grade[8];
    std::snprintf(grade, sizeof grade, "%.2d", settings::state().keit);
    f.Label4.setCaption(std::string("Schwierigkeitsgrad ") + grade);
}

void edittop() {
    TForm1& f = *Form1;
    f.Edit1.setTop(f.Liste.top() + 36 * game::state().rang + 12);
    f.taste2.setVisible(f.Edit1.visible());
}

void ListeMouseDown(ui::MouseButton, ui::ShiftState, int X, int Y) {
    TForm1& f = *Form1;
    if (!closeButton().contains(X, Y)) return;
    if (!f.Edit1.visible() || !nameIsBlank()) f.taste.show();
    if (f.Edit1.visible()) editfertig(false);
    // A damaged list is replaced by an empty one when the player acknowledges it.
    if (fileState().mani) speichern(settings::state().datei, f);
}

void ListeMouseUp(ui::MouseButton, ui::ShiftState, int, int) {
    TForm1& f = *Form1;
    if (!f.taste.visible()) return;
    f.taste.hide();
    ui::app().processMessages();
    ui::app().sleep(125);
    board::p3();
}

void zurinfo() {
    TForm1& f = *Form1;
    l6(2);
    if (game::state().lauf) game::stopp();
    lesen(settings::state().datei, f);
    current.nurinfo = true;
    f.taste2.hide();
    f.Edit1.hide();
    f.Panel3.show();
    while (f.Panel3.visible() && !ui::app().terminated()) ui::app().handleMessage();
    if (game::state().lauf) game::starten();
}

}  // namespace bestlist

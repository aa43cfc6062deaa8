/*
 * Plays the title as a chain of Timer1 handlers, Timera, then Timer1Timer, then TimerM, each
 * installing the next when its phase is done. They share one TitleState, where fase first counts
 * glint pictures down and then letters up. TimerM sets danach to 1 after the last letter; only
 * then can beibeginn open the menu, which sets it to 2.
 */
#include "shell/title.h"

#include <cmath>
#include <cstdlib>

#include "audio/audio_state.h"
#include "main_window/main_panels.h"
#include "main_window/window_layout.h"
#include "platform/run_state.h"
#include "shell/form1.h"
#include "shell/startup.h"
#include "ui/application.h"

namespace shell {

namespace {
platform::RunState<TitleState> current;
constexpr std::string_view name = "ZELMO";
}  // namespace

TitleState& title() { return *current; }

void startTitle() {
    TForm1& f = *Form1;
    f.titleSurface.show();
    f.Timer1.setInterval(30);
}

void Timera() {
    TForm1& f = *Form1;
    const int width = f.Image1.width() + 10;
    f.Image1.setSize(width, static_cast<int>(std::nearbyint(width * current->fak)));
    if (width < 220) return;
    // Full size: a moment's rest before the glint.
    f.Timer1.setInterval(0);
    f.Timer1.setOnTimer(Timer1Timer);
    // The interval is 0 by now, so no tick can start the glint while messages are handled here.
    ui::app().processMessages();
    ui::app().sleep(500);
    f.Timer1.setInterval(75);
}

void Timer1Timer() {
    TForm1& f = *Form1;
    // From 4, the ticks draw fase4, fase3 and fase2; the fourth brings the count to 0 and draws
    // FASE5 instead.
    f.bm.loadFromResource("fase" + std::to_string(current->fase));
    --current->fase;
    if (current->fase == 0) {
        f.Timer1.setInterval(0);
        f.bm.loadFromResource("FASE5");
        f.Timer1.setOnTimer(TimerM);
        ui::app().processMessages();
        ui::app().sleep(100);
        // From here fase is the letter's place in the name, counted from 1.
        current->fase = 1;
        f.Timer1.setInterval(400);
    }
    f.Image1.picture().canvas().draw(0, 0, f.bm, false);
}

int titleLetterWidth(char letter) { return letter == 'M' ? 65 : 100; }

void TimerM() {
    TForm1& f = *Form1;
    TitleState& l = *current;
    const std::string letter(1, name[static_cast<std::size_t>(current->fase - 1)]);
    // The letters stand at (f.height() - 150) / 2 + 20 in the window: the top of their band.
    schrift3d(f.titleSurface.picture(), letter, "Times New Roman", 100, l.zelst[static_cast<std::size_t>(l.zelmoz)],
              (f.height() - 150) / 2 + 20 - f.titleSurface.top(), 10, ui::rgb(115, 191, 249), ui::rgb(0, 0, 255), true,
              titleLetterWidth(letter[0]));
    ++l.zelmoz;
    ++current->fase;
    // The fifth letter has just been written, so the timer stops and the hint appears.
    if (current->fase == 6) {
        f.Timer1.setInterval(0);
        f.Label3.show();
        f.Image2.show();
        f.Image3.show();
        current->danach = 1;
        f.raise();
    }
}

void schrift3d(ui::Picture& cnv, std::string_view txt, const std::string& FontName, int FontSize, int X, int Y,
               int Tiefe, ui::Color FarbeRand, ui::Color FarbeFront, bool Richtung, int Breite) {
    ui::Canvas& c = cnv.canvas();
    c.brush.clear = true;
    c.font = ui::Font::points(FontName, FontSize, false, FarbeRand);
    c.font.width = Breite;
    // Each copy handles messages, so the timer or the program may stop between two of them.
    const auto stopped = [] {
        return Form1->Timer1.interval() == 0 || audio::state().nichtmehr || ui::app().terminated();
    };
    int i = 0;
    do {
        c.textOut(X + i, Y + i, txt);
        ui::app().processMessages();
        ui::app().sleep(10);
        // With Tiefe 10 and Richtung true the edge copies lie at offsets 0 to 9 and the front at
        // 10. Tiefe must not be 0, because the test follows the first step.
        i += Richtung ? 1 : -1;
    } while (std::abs(i) != std::abs(Tiefe) && !stopped());
    c.font.color = FarbeFront;
    c.textOut(X + i, Y + i, txt);
}

void beibeginn() {
    // Ignores a click while the title still runs, and any later one once the menu is open.
    if (current->danach != 1) return;
    TForm1& f = *Form1;
    // The title is over for good; its pictures are not needed again.
    for (ui::Image* image : {&f.Image1, &f.Image2, &f.Image3, &f.titleSurface}) {
        image->hide();
        image->picture().setSize(0, 0);
    }
    f.Label3.hide();
    ui::forgetRenderedTexts();  // the title's large letters
    releaseFreedMemory();
    f.Panel1.show();
    current->danach = 2;
    f.cursor = pointer::panel;
}

void FormMouseUp() { beibeginn(); }

bool titleKeyDown() { return current->danach < 2; }

bool titleKeyUp() {
    if (current->danach >= 2) return false;
    // Does nothing while danach is 0, yet the key still counts as used.
    beibeginn();
    return true;
}

}  // namespace shell

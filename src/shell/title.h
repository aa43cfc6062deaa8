#pragma once
// The title on the main window's black surface: the maker's logo grows, a glint plays in its
// corner, the letters of "ZELMO" are written one by one in 3-D, and the version plate, the stones and
// the hint appear. Then a released mouse button or key opens the menu. Timer1 drives every phase,
// its handler exchanged from phase to phase.
#include <array>
#include <string>
#include <string_view>

#include "ui/geometry.h"
#include "ui/picture.h"

namespace shell {

struct TitleState {
    // 0 while the title runs, 1 while its hint waits for a click or a key, 2 once the menu is open.
    int danach = 0;
    int fase = 4;                // glint picture, then letter, to come next
    std::array<int, 6> zelst{};  // left edges of the letters, [1] .. [5], worked out by window construction
    int zelmoz = 0;              // next letter to write
    double fak = 0;              // height-to-width ratio of the logo
};

TitleState& title();

// The main window has been shown for the first time: the logo starts growing.
void startTitle();

// Timer1's handlers: the logo grows, the glint, the letters.
void Timera();
void Timer1Timer();
void TimerM();

// Draws `txt` with its top-left at (X, Y) on `cnv` in `FarbeRand`, again and again one pixel
// further (down and right when `Richtung`, else up and left) until `Tiefe` pixels are reached, each
// copy a moment after the last; then once more in `FarbeFront`. It stops early when the main
// window's Timer1 stops or the program ends. `Breite` is the share of the face's natural width
// the text is drawn at, in percent.
void schrift3d(ui::Picture& cnv, std::string_view txt, const std::string& FontName, int FontSize, int X, int Y,
               int Tiefe, ui::Color FarbeRand, ui::Color FarbeFront, bool Richtung, int Breite = 100);

// The share of its natural width a title letter is drawn at, in percent. The letters' places leave
// the M only 105 pixels up to the O: at its natural width, with its 3-D edge, it would reach into
// the O, so it is drawn in a condensed cut of the face, as wide as the other letters.
int titleLetterWidth(char letter);

// Leaves the title for the menu, once its hint shows.
void beibeginn();
// A mouse button released over the main window's own surface.
void FormMouseUp();
// The title has the keys until it has opened the menu: a released key while its hint waits opens
// it. Returns whether the title took the key.
bool titleKeyDown();
bool titleKeyUp();

}  // namespace shell

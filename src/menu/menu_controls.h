#pragma once
// Controls of the menu panel: the difficulty chart and the option plates with the pointers and lamps
// that lie over them.
#include "main_window/main_panels.h"

struct MenuControls : main_window::WindowPart<MenuControls> {
    MenuControls(ui::Form& window, MainPanels& panels);
    ui::Image schwier;  // the difficulty chart, 215 x 110
    ui::Label Label5;   // the grade, on the chart's disc

    // The option plates; a press on one is read by its position or by the colour under the pointer.
    ui::Image stille;     // sounds and music: blue knob with four positions
    ui::Image gross;      // board size: red knob, 8, 9, 10
    ui::Image zeitb;      // game length: red knob, 10, 15, 20
    ui::Image schwierig;  // the five special stones, their lamps drawn into the plate itself
    ui::Image maus;       // mouse speed: seven lamps, minus and plus

    // Pointers and lit lamps over the plates. They take the press themselves, so a press that lands
    // on one of them leaves the setting as it is.
    ui::Image teil, punkt;    // on stille
    ui::Image teil2, punkt2;  // on gross
    ui::Image teil3, punkt3;  // on zeitb
    ui::Image punkt4;         // on maus

    // The colour aid's switch: the six stone faces in the palette in use, and whether the aid is on.
    ui::Image farbe;
    ui::Label farbeText;
};

#pragma once
// Controls of the best-list panel.
#include <array>

#include "main_window/main_panels.h"

struct BestListControls : main_window::WindowPart<BestListControls> {
    BestListControls(ui::Form& window, MainPanels& panels);

    // The header in blue, and the same in orange lying over it, which blinks after a game.
    ui::Image Image5, Image4;
    // The framed list with the face of the close button at its bottom.
    ui::Image Liste;
    // The ten rows of the list; they show the loaded list (bestlist::showRows).
    ui::Label Labelx1, Labelx2, Labelx3, Labelx4, Labelx5, Labelx6, Labelx7, Labelx8, Labelx9, Labelx10;
    // The row label of place 1 .. 10.
    ui::Label& rowLabel(int place) { return *rows_.at(static_cast<std::size_t>(place - 1)); }
    ui::Label Label4;   // grade line
    ui::Label Label6;   // status line
    ui::EditBox Edit1;  // the name, typed into the row the score reached
    // The close button held down, and the button while it cannot be used; both lie over its face.
    ui::Image taste, taste2;

private:
    std::array<ui::Label*, 10> rows_;
};

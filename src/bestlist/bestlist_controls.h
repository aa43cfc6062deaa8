#pragma once
// Controls of the best-list panel.
#include <array>

#include "shell/main_panels.h"

struct BestListControls {
    BestListControls(ui::Form& window, MainPanels& panels);

    // The ten rows of the list; between a read and a write of the file they hold the list itself.
    ui::Label Labelx1, Labelx2, Labelx3, Labelx4, Labelx5, Labelx6, Labelx7, Labelx8, Labelx9, Labelx10;
    // The row label of place 1 .. 10.
    ui::Label& rowLabel(int place) { return *rows_.at(static_cast<std::size_t>(place - 1)); }

private:
    std::array<ui::Label*, 10> rows_;
};

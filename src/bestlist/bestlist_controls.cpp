#include "bestlist/bestlist_controls.h"

#include <string>

BestListControls::BestListControls(ui::Form&, MainPanels& panels)
    : rows_{&Labelx1, &Labelx2, &Labelx3, &Labelx4, &Labelx5, &Labelx6, &Labelx7, &Labelx8, &Labelx9, &Labelx10} {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ui::Label& row = *rows_[i];
        row.setParent(&panels.Panel3);
        row.name = "Labelx" + std::to_string(i + 1);
        row.setFont(ui::Font::pixels("Courier New", 24, true, ui::rgb(0x29, 0x29, 0x29)));
    }
}

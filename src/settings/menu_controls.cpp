/*
 * Builds the menu panel's difficulty chart and grade label; makeschwier later paints into the
 * picture loaded here and setkeit fills the label.
 */
#include "settings/menu_controls.h"

MenuControls::MenuControls(ui::Form&, MainPanels& panels) {
    ui::Panel& menu = panels.Panel1;

    schwier.setParent(&menu);
    schwier.name = "schwier";
    schwier.picture().loadFromResource("TFORM1.schwier");

    // The grade lies on the chart's disc.
    Label5.setParent(&menu);
    Label5.name = "Label5";
    Label5.setFont(ui::Font::pixels("Courier New", 24, true, ui::colors::yellow));
    Label5.transparent = false;
    Label5.color = ui::colors::black;
}

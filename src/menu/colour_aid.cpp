/*
 * Paints the stone faces and the on/off caption of the colour aid on the menu, and flips the
 * setting behind them. A press closes the help viewer, then goes through the same switch that
 * other callers can use directly.
 */
#include "menu/colour_aid.h"

#include "board/stone_faces.h"
#include "help/help_viewer.h"
#include "menu/menu_controls.h"
#include "platform/translation.h"
#include "rules/stones.h"
#include "settings/settings.h"

namespace menu {

void showColourAid() {
    MenuControls& f = MenuControls::current();
    ui::Picture& strip = f.farbe.picture();
    strip.canvas().brush = ui::Brush{ui::colors::black, false};
    strip.canvas().fillRect(strip.bounds());
    ui::Picture tile;
    // Faces start 28 pixels apart, so the sixth spans 140 to 165, the strip's full width.
    for (int code = rules::stone::rot; code <= rules::stone::braun; ++code) {
        board::loadStonePicture(tile, code);
        const int x = (code - rules::stone::rot) * (aidFace + aidGap);
        strip.canvas().stretchDraw(ui::Rect{x, 0, x + aidFace, aidFace}, tile);
    }
    f.farbeText.setCaption(settings::state().farbhilfe ? platform::tr("FARBHILFE AN") : platform::tr("FARBHILFE AUS"));
    f.farbeText.setPosition(f.farbe.left() + (f.farbe.width() - f.farbeText.width()) / 2, f.farbe.bottom() + 3);
}

void switchColourAid() {
    // Stored first, because the caption is chosen from it below.
    settings::chooseColourAid(!settings::state().farbhilfe);
    board::showStonePalette();
    showColourAid();
}

void farbeMouseDown() {
    closeHelpViewer();
    switchColourAid();
}

}  // namespace menu

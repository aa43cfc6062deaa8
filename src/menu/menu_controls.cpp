#include "menu/menu_controls.h"

#include "menu/colour_aid.h"
#include "menu/menu_clicks.h"

namespace {

// The plates load when the menu shows and are given back while a game runs; those the menu draws
// into (the grade chart and the grade's dots) keep their pictures for good.
enum class Drawn { never, into };

void plate(ui::Image& image, ui::Panel& menu, const char* name, const char* picture, void (*pressed)(int x, int y),
           Drawn drawn = Drawn::never) {
    image.setParent(&menu);
    image.name = name;
    if (drawn == Drawn::into)
        image.picture().loadFromResource(picture);
    else
        image.loadWhenShown(picture);
    image.cursor = pointer::clickable;
    image.onMouseDown = [pressed](ui::MouseButton, ui::ShiftState, int x, int y) { pressed(x, y); };
}

// A pointer or lamp: its picture comes with the setting it shows, the lamps have their own.
void marker(ui::Image& image, ui::Panel& menu, const char* name, const char* picture = nullptr) {
    image.setParent(&menu);
    image.name = name;
    if (picture != nullptr) image.loadWhenShown(picture);
}

}  // namespace

MenuControls::MenuControls(ui::Form&, MainPanels& panels) {
    ui::Panel& menu = panels.Panel1;

    schwier.setParent(&menu);
    schwier.name = "schwier";
    schwier.picture().loadFromResource("TFORM1.schwier");  // the grade chart is drawn into it

    // The grade lies on the chart's disc.
    Label5.setParent(&menu);
    Label5.name = "Label5";
    Label5.setFont(ui::Font::pixels("Courier New", 24, true, ui::colors::yellow));
    Label5.transparent = false;
    Label5.color = ui::colors::black;

    plate(stille, menu, "stille", "TFORM1.stille", menu::stilleMouseDown);
    plate(gross, menu, "gross", "TFORM1.gross", menu::grossMouseDown);
    plate(zeitb, menu, "zeitb", "TFORM1.zeitb", menu::zeitbMouseDown);
    plate(schwierig, menu, "schwierig", "TFORM1.schwierig", menu::schwierigMouseDown, Drawn::into);
    plate(maus, menu, "maus", "TFORM1.maus", menu::mausMouseDown);

    marker(teil, menu, "teil");
    marker(punkt, menu, "punkt", "TFORM1.punkt");
    punkt.hide();  // until the sound selector shows its position
    marker(teil2, menu, "teil2");
    marker(punkt2, menu, "punkt2", "TFORM1.punkt2");
    marker(teil3, menu, "teil3");
    marker(punkt3, menu, "punkt3", "TFORM1.punkt3");
    marker(punkt4, menu, "punkt4", "TFORM1.punkt4");

    farbe.setParent(&menu);
    farbe.name = "farbe";
    farbe.picture().setSize(menu::aidStripWidth, menu::aidFace);
    farbe.cursor = pointer::clickable;
    farbeText.setParent(&menu);
    farbeText.name = "farbeText";
    farbeText.setFont(ui::Font::pixels("Arial", 14, true, ui::rgb(200, 200, 204)));
    farbeText.cursor = pointer::clickable;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&farbe, &farbeText})
        c->onMouseDown = [](ui::MouseButton, ui::ShiftState, int, int) { menu::farbeMouseDown(); };
}

#include "game/game_controls.h"

#include "game/undo_swap.h"
#include "shell/form1.h"

namespace {

void overlay(ui::Image& image, ui::Panel& parent, const char* name, const char* picture) {
    image.setParent(&parent);
    image.name = name;
    image.picture().loadFromResource(picture);
    image.cursor = pointer::clickable;
}

}  // namespace

GameControls::GameControls(ui::Form&, MainPanels& panels) {
    ui::Panel& play = panels.Panel2;
    overlay(ru, play, "ru", "TFORM1.ru");
    overlay(eu, play, "eu", "TFORM1.eu");
    overlay(gg1, play, "gg1", "GGR");
    overlay(gg2, play, "gg2", "GGR");
    overlay(gg3, play, "gg3", "GGR");
    overlay(rck, play, "rck", "TFORM1.rck");
    ru.hide();
    eu.hide();
    rck.hide();
    rck.onMouseDown = game::rckMouseDown;
    rck.onMouseUp = game::rckMouseUp;
    for (ui::Image* field : {&gg1, &gg2, &gg3}) field->onClick = [field] { game::gg1Click(field); };

    Label1.setParent(&play);
    Label1.name = "Label1";
    Label1.setFont(ui::Font::pixels("Arial", 16, false, ui::rgb(207, 183, 167)));
    Label1.setTop(7);
    Label1.hide();

    nouhr.setParent(&play);
    nouhr.name = "nouhr";
    nouhr.picture().loadFromResource("TFORM1.nouhr");

    grzeig.setParent(&play);
    grzeig.name = "grzeig";
    minzeig.setParent(&play);
    minzeig.name = "minzeig";
}

int swapTag(const ui::Control* c) {
    if (c == &Form1->gg1) return 0;
    if (c == &Form1->gg2) return 1;
    if (c == &Form1->gg3) return 2;
    return -1;
}

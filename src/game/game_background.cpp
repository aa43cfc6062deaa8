#include "game/game_background.h"

#include <string>
#include <utility>

namespace {

void framePiece(ui::Image& image, ui::Panel& parent, const char* name) {
    image.setParent(&parent);
    image.name = name;
}

}  // namespace

GameBackground::GameBackground(ui::Form&, MainPanels& panels) {
    ui::Panel& play = panels.Panel2;
    hig.setParent(&play);
    hig.name = "hig";
    for (auto [image, name] : {std::pair{&lio, "lio"}, {&reo, "reo"}, {&liu, "liu"}, {&reu, "reu"}}) {
        framePiece(*image, play, name);
        image->picture().loadFromResource(std::string("TFORM1.") + name);
    }
    for (auto [image, name] : {std::pair{&ob, "ob"}, {&un, "un"}, {&li, "li"}, {&re, "re"}}) framePiece(*image, play, name);
}

#include "game/game_background.h"

#include <string>
#include <utility>

#include "game/clock_dial.h"
#include "shell/form1.h"
#include "shell/window_layout.h"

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
    for (auto [image, name] : {std::pair{&ob, "ob"}, {&un, "un"}, {&li, "li"}, {&re, "re"}})
        framePiece(*image, play, name);
}

namespace {

constexpr int panelWidth = 1000;
constexpr int panelHeight = 720;

void tileTexture(ui::Canvas& c) {
    const ui::Picture tile = ui::Picture::fromResource("HIG2");
    for (int r = 0; r <= panelHeight / tile.height(); ++r)
        for (int col = 0; col <= panelWidth / tile.width(); ++col) c.draw(tile.width() * col, tile.height() * r, tile);
}

// Light on the top and left, shadow on the right and bottom: the panel looks raised.
void raisedEdge(ui::Canvas& c) {
    c.pen.width = 1;
    for (int i = 0; i <= 4; ++i) {
        c.pen.color = ui::rgb(128, 80, 0);
        c.moveTo(i, panelHeight - i);
        c.lineTo(i, i);
        c.lineTo(panelWidth - 1 - i, i);
        c.pen.color = ui::rgb(85, 37, 0);
        c.lineTo(panelWidth - 1 - i, panelHeight - 1 - i);
        c.lineTo(i, panelHeight - 1 - i);
    }
}

void drawResource(ui::Canvas& c, int x, int y, const char* name, bool transparent) {
    ui::Picture picture = ui::Picture::fromResource(name);
    picture.transparent = transparent;
    c.draw(x, y, picture);
}

// The clock face with its centre on the clock's centre; its edges fix the clock's geometry.
void clockFace(ui::Canvas& c) {
    ui::Picture face = ui::Picture::fromResource("UHR");
    face.transparent = true;
    shell::Layout& l = shell::layout();
    l.uhlx = shell::uhrml - face.width() / 2;
    l.uhoy = shell::uhrmo - face.height() / 2;
    c.draw(l.uhlx, l.uhoy, face);
    l.uhrx = l.uhlx + face.width();
    shell::Vorbereitung();
    l.uhrfarbe = face.pixel(27, 27);
    game::uhr();
}

}  // namespace

void composeBackground() {
    ui::Canvas& c = Form1->hig.picture().canvas();
    tileTexture(c);
    shell::Layout& l = shell::layout();
    l.lft = 780;
    l.tp = 590;
    l.stelle = ui::Point{l.lft + 54, l.tp + 17};
    raisedEdge(c);
    drawResource(c, 50, 30, "ZELBR", false);
    drawResource(c, 325, 27, "ZELR", true);
    drawResource(c, l.lft - 22, 120, "SCHILD", false);
    drawResource(c, l.lft, l.tp - 10, "KASTEN", false);
    clockFace(c);
    Form1->nouhr.setPosition(shell::uhrml - 27 - 2, shell::uhrmo - 27 - 2);
}

#include "game/game_background.h"

#include <string>
#include <utility>

#include "game/clock_dial.h"
#include "game/game_controls.h"
#include "main_window/window_layout.h"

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
    const ui::Point at{main_window::uhrml - face.width() / 2, main_window::uhrmo - face.height() / 2};
    c.draw(at.x, at.y, face);
    main_window::placeClockFace(at, face.width(), face.pixel(27, 27));
    game::uhr();
}

}  // namespace

void composeBackground() {
    ui::Canvas& c = GameBackground::current().hig.picture().canvas();
    tileTexture(c);
    main_window::placeFunctionBar(780, 590);
    const main_window::Layout& l = main_window::layout();
    raisedEdge(c);
    drawResource(c, 50, 30, "ZELBR", false);
    drawResource(c, 325, 27, "ZELR", true);
    drawResource(c, l.lft - 22, 120, "SCHILD", false);
    drawResource(c, l.lft, l.tp - 10, "KASTEN", false);
    clockFace(c);
    GameControls::current().nouhr.setPosition(main_window::uhrml - 27 - 2, main_window::uhrmo - 27 - 2);
}

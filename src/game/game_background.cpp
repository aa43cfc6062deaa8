#include "game/game_background.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/clock_dial.h"
#include "game/game_controls.h"
#include "main_window/window_layout.h"

namespace {

constexpr int panelWidth = 1000;
constexpr int panelHeight = 720;
// Where the plates lie on the panel.
constexpr ui::Point titleAt{50, 30}, makerAt{325, 27}, plateAt{758, 120};

void framePiece(ui::Image& image, ui::Panel& parent, const char* name) {
    image.setParent(&parent);
    image.name = name;
}

// The texture's tiles that meet `area` (panel coordinates), drawn at `x`, `y` on the target.
void tileTexture(ui::Canvas& c, const ui::Picture& tile, ui::Rect area, int x, int y) {
    for (int top = area.top / tile.height() * tile.height(); top < area.bottom; top += tile.height())
        for (int left = area.left / tile.width() * tile.width(); left < area.right; left += tile.width())
            c.draw(x + left, y + top, tile);
}

// Light on the top and left, shadow on the right and bottom: the panel looks raised. Five rings, each
// as lines drawn round from the bottom left would leave them (a line leaves out its end point), the
// light column of a ring over the shadow row of the one outside it.
constexpr int edgeWidth = 5;

void raisedEdge(ui::Canvas& c, int x, int y) {
    const ui::Brush brush = c.brush;
    const ui::Rect panel{0, 0, panelWidth, panelHeight};
    const auto fill = [&](ui::Color colour, ui::Rect r) {
        c.brush = ui::Brush{colour, false};
        const ui::Rect inside = ui::intersect(r, panel);
        c.fillRect(ui::Rect{x + inside.left, y + inside.top, x + inside.right, y + inside.bottom});
    };
    const ui::Color light = ui::rgb(128, 80, 0), shadow = ui::rgb(85, 37, 0);
    constexpr int w = panelWidth, h = panelHeight;
    for (int i = 0; i < edgeWidth; ++i) {
        fill(light, ui::Rect{i, i + 1, i + 1, h - i + 1});
        fill(light, ui::Rect{i, i, w - 1 - i, i + 1});
        fill(shadow, ui::Rect{w - 1 - i, i, w - i, h - 1 - i});
        fill(shadow, ui::Rect{i + 1, h - 1 - i, w - i, h - i});
    }
    c.brush = brush;
}

ui::Picture piece(const char* name, bool transparent) {
    ui::Picture p = ui::Picture::fromResource(name);
    p.transparent = transparent;
    return p;
}

void changingPiece(ui::Image& image, PlayBackground& background, const char* name) {
    image.setParent(&background);
    image.name = name;
    image.enabled = false;
}

}  // namespace

// The clock face with its centre on the clock's centre, on the texture it covers; its edges fix the
// clock's geometry.
void PlayBackground::composeClockFace() {
    const ui::Picture face = piece("UHR", true);
    const ui::Point at{main_window::uhrml - face.width() / 2, main_window::uhrmo - face.height() / 2};
    clockFace.setPosition(at.x, at.y);
    ui::Picture& p = clockFace.picture();
    p.setSize(face.width(), face.height());
    tileTexture(p.canvas(), tile_, ui::Rect{at.x, at.y, at.x + face.width(), at.y + face.height()}, -at.x, -at.y);
    p.canvas().draw(0, 0, face);
    main_window::placeClockFace(at, face.width(), face.pixel(27, 27));
    game::uhr();
}

PlayBackground::PlayBackground(ui::Control* parent) : ui::Control(parent) {
    changingPiece(plate, *this, "schild");
    changingPiece(clockFace, *this, "uhrbild");
}

void PlayBackground::loadPieces() {
    tile_ = piece("HIG2", false);
    title_ = piece("ZELBR", false);
    maker_ = piece("ZELR", true);
    standFrame_ = piece("KASTEN", false);
    plate.picture().loadFromResource("SCHILD");
    plate.setPosition(plateAt.x, plateAt.y);
    composeClockFace();
}

void PlayBackground::paint(ui::Canvas& target, int x, int y) {
    const ui::Rect clip = target.clipRect();
    const ui::Rect area = ui::intersect(ui::Rect{clip.left - x, clip.top - y, clip.right - x, clip.bottom - y},
                                        ui::Rect{0, 0, width(), height()});
    if (!ui::isEmpty(area)) {
        tileTexture(target, tile_, area, x, y);
        // Most repaints lie inside; only those that reach the edge draw its lines.
        const ui::Rect inside{edgeWidth, edgeWidth, width() - edgeWidth, height() - edgeWidth};
        if (ui::intersect(area, inside) != area) raisedEdge(target, x, y);
        target.draw(x + titleAt.x, y + titleAt.y, title_);
        target.draw(x + makerAt.x, y + makerAt.y, maker_);
        const main_window::Layout& l = main_window::layout();
        target.draw(x + l.lft, y + l.tp - 10, standFrame_);
    }
    paintChildren(target, x, y);
}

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

void composeBackground() {
    PlayBackground& hig = GameBackground::current().hig;
    hig.setBounds(0, 0, panelWidth, panelHeight);
    main_window::placeFunctionBar(780, 590);
    hig.loadPieces();
    GameControls::current().nouhr.setPosition(main_window::uhrml - 27 - 2, main_window::uhrmo - 27 - 2);
}

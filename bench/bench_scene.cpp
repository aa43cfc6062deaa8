/*
 * Builds a game window for measuring and lays boards into it. The constructor resets the
 * program-wide state, then creates and shows the form and starts a game, so openVideo has to
 * succeed first. Each stone goes through put, which changes the cell in the game model and draws
 * the matching picture. putEndlessAnimations also records its stones' cells in the special stones'
 * state.
 */
#include "bench/bench_scene.h"

#include <cstddef>
#include <cstdlib>

#include "board/board_drawing.h"
#include "board/special_stones.h"
#include "board/stone_painters.h"
#include "game/game_lifecycle.h"
#include "game_state/game_model.h"
#include "settings/settings.h"
#include "shell/program_state.h"
#include "tests/staged_game.h"
#include "ui/application.h"
#include "ui/picture.h"

namespace bench {

bool openVideo() {
    // Without a chosen driver the window goes to the dummy one: composing and presenting run in full,
    // but nothing waits for a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The final 0 keeps a value already in the environment, so a driver chosen outside wins.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return ui::app().initVideo();
}

Scene::Scene(bool wallClock) {
    // Several scenes may follow one another in a process, so each starts from reset state.
    resetProgramState();
    form_ = std::make_unique<TForm1>();
    settings::state().uhrda = wallClock;
    form_->show();
    game::beineu();
    game::undlos();
    ui::app().processMessages();
}

Scene::~Scene() {
    game::timeraus();
    form_.reset();
}

void Scene::put(int X, int Y, int code, int pattern) {
    stage([&](rules::Game& g) {
        g.gitter[X][Y] = {static_cast<std::int8_t>(code), static_cast<std::int8_t>(pattern), 0};
    });
    ui::Picture stone = ui::Picture::fromResource(code);
    if (board::isRegular(code)) {
        stone.canvas().pen.width = 4;
        // The grid stores patterns from 1 but the painter is passed one less: pattern 3 is painted
        // as 2.
        board::paintPattern(stone.canvas(), pattern - 1);
    }
    board::drawOnBoard(board::zellpunkt(X, Y), stone);
}

void Scene::fillBoard() {
    // Neighbours share neither colour nor figure along a row, so the rules look at every neighbour.
    for (int X = 0; X < board::maxGrsse; ++X)
        for (int Y = 0; Y < board::maxGrsse; ++Y) put(X, Y, board::stone::rot + (X + 2 * Y) % 6, 1 + (X + 3 * Y) % 6);
}

void Scene::putEndlessAnimations(int lampRow) {
    for (int k = 1; k <= 3; ++k) put(2 * k, 1, board::stone::Joker);
    for (int k = 1; k <= 2; ++k) put(3 * k, lampRow, board::stone::Warnlampe);
    put(5, 4, board::stone::Wanderstein);
    stage([&](rules::Game& g) {
        // Slots are filled from 1, with the cells drawn above: (2, 1), (4, 1) and (6, 1).
        for (std::size_t k = 1; k <= 3; ++k) {
            g.jokers.welches3[k] = true;
            g.jokers.pora[k] = rules::Cell{2 * static_cast<int>(k), 1};
        }
        g.jokers.welches = 3;
        for (std::size_t k = 1; k <= 2; ++k) g.lampen.pola[k] = rules::Cell{3 * static_cast<int>(k), lampRow};
        g.lampen.anz = 2;
        g.wanderstein.wada = true;
        g.wanderstein.powag = rules::Cell{5, 4};
    });
}

void Scene::present() { form_->present(); }

}  // namespace bench

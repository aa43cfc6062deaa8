#pragma once
// The main window built headless under the virtual clock, with a game running on a fresh black
// board: the stone in hand and the stones on the board are set up by each test, clicks go through
// the window's own input dispatch, and time moves only while the game waits.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "board/board.h"
#include "board/lines.h"
#include "board/placement.h"
#include "board/special_stones.h"
#include "board/stone_generator.h"
#include "board/stone_painters.h"
#include "game/game_lifecycle.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "headless_window.h"
#include "main_window/window_layout.h"
#include "platform/random.h"
#include "settings/settings.h"
#include "staged_game.h"
#include "ui/timer.h"

class BoardScenario : public HeadlessWindow {
protected:
    void SetUp() override {
        HeadlessWindow::SetUp();
        form->Panel2.show();
        probeTimer.setOnTimer([this] {
            probeTimer.setInterval(0);
            const std::function<void()> due = std::move(pendingProbe);
            pendingProbe = nullptr;
            due();
        });
    }

public:
    // A running game on an empty black board of `size` cells; the first stone is in hand.
    void startGame(int size = 10, std::uint32_t seed = 1) {
        // The game before, if any, has ended: every timer stopped.
        game::timeraus();
        settings::state().grsse = size;
        const int W = size * board::mmm + board::cellOffset;
        form->feld.picture().setSize(W, W);
        form->feld.setPosition((1000 - 220 - W) / 2, main_window::layout().tp - 454 + 25 * (10 - size));
        for (int X = 0; X < size; ++X)
            for (int Y = 0; Y < size; ++Y) board::paintBlack(board::zellpunkt(X, Y));
        game::haltClock(false);
        form->stein.picture().canvas().pen.width = 4;
        board::resetSpecialStones();
        // START with the options of the settings, from the seed rather than the clock.
        game::prepareBoard();
        platform::RandSeed(seed);
        const rules::NextStone first = rules::newGame(game::model(), game::model().setup, platform::Random);
        game::resume(first.game);
        board::showNextStone(first);
    }

    // Puts a stone into the hand as the generator would have drawn it.
    void hand(int code, int pattern = 1) {
        const bool special = board::isSpecial(code);
        stage([&](rules::Game& g) {
            g.wert = {static_cast<std::int8_t>(code), static_cast<std::int8_t>(pattern)};
            g.rrr = special ? board::keinMuster : pattern - 1;
            g.merkfarbe = code;
            if (!special) g.merkwert = pattern - 1;
            if (code == board::stone::Zeitjoker) {
                g.zeitjoker.z90 = 90;
                g.zeitjoker.f90 = 11;
            }
        });
        form->stein.picture().loadFromResource(code);
        if (!special) board::paintPattern(form->stein.picture().canvas(), pattern - 1);
        form->stein.show();
        if (code == board::stone::Zeitjoker) {
            form->L90.setCaption("90");
            form->L90.show();
        }
    }

    // Lays a stone into the board, values and picture.
    void put(int X, int Y, int code, int pattern = 1) {
        stage([&](rules::Game& g) {
            g.gitter[X][Y] = {static_cast<std::int8_t>(code), static_cast<std::int8_t>(pattern), 0};
        });
        board::drawOnBoard(board::zellpunkt(X, Y), ui::Picture::fromResource(code));
    }

    // A press and release at pixel (x, y) of the board image.
    void clickPixel(int x, int y, ui::MouseButton button = ui::MouseButton::left) {
        const ui::Point p = form->feld.toForm(ui::Point{x, y});
        form->mouseDown(button, ui::shiftNone, p.x, p.y);
        form->mouseUp(button, ui::shiftNone, p.x, p.y);
    }

    // A click into the middle of cell (X, Y).
    void click(int X, int Y, ui::MouseButton button = ui::MouseButton::left) {
        const ui::Point P = board::zellpunkt(X, Y);
        clickPixel(P.x + 25, P.y + 25, button);
    }

    // Whether the 50 x 50 square of cell (X, Y) holds exactly the pixels of `picture`.
    bool cellShows(int X, int Y, const ui::Picture& picture) const {
        const ui::Point P = board::zellpunkt(X, Y);
        const ui::Picture& f = form->feld.picture();
        for (int y = 0; y < board::mass; ++y)
            for (int x = 0; x < board::mass; ++x)
                if (!(f.pixel(P.x + x, P.y + y) == picture.pixel(x, y))) return false;
        return true;
    }

    bool cellShows(int X, int Y, int pictureNumber) const {
        return cellShows(X, Y, ui::Picture::fromResource(pictureNumber));
    }

    bool cellBlack(int X, int Y) const {
        return cellShows(X, Y, ui::Picture(board::mass, board::mass, ui::colors::black));
    }

    // Which of the pictures `numbers` cell (X, Y) shows, -1 for none of them.
    int pictureIn(int X, int Y, std::initializer_list<int> numbers) const {
        for (int n : numbers)
            if (cellShows(X, Y, n)) return n;
        return -1;
    }

    // Runs `probe` once, `afterMs` from now, from inside whatever loop the game is waiting in. A probe
    // may schedule the next one.
    void probeAt(int afterMs, std::function<void()> probe) {
        pendingProbe = std::move(probe);
        probeTimer.setInterval(afterMs);
    }

    // Adds `count` results of `take` to `samples` through probes: the first `firstMs` from now, the
    // others `everyMs` apart, so that each falls between two ticks of the animation under test.
    template <class T, class Take>
    void sampleEvery(std::vector<T>& samples, int firstMs, int everyMs, std::size_t count, Take take) {
        sampler = [this, &samples, everyMs, count, take] {
            samples.push_back(take());
            if (samples.size() < count) probeAt(everyMs, sampler);
        };
        probeAt(firstMs, sampler);
    }

    ui::Timer probeTimer;
    std::function<void()> pendingProbe;
    std::function<void()> sampler;
};

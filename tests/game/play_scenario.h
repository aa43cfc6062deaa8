#pragma once
// The main window and the exit confirmation built headless under the virtual clock, on a screen of
// 1024 x 768 so the play panel does not sit at the window's corner. The menu is shown; tests open
// the play panel, press and release on it through the window's own input dispatch, press keys,
// and let virtual time pass with the window's events running.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "board/board.h"
#include "data_file_turn.h"
#include "game/exit_confirmation.h"
#include "game/game_lifecycle.h"
#include "game/keyboard.h"
#include "game/wall_clock.h"
#include "game_state/game_state.h"
#include "headless_window.h"
#include "platform/paths.h"
#include "rules/utf8_text.h"
#include "settings/settings.h"
#include "shell/title.h"
#include "staged_game.h"
#include "ui/timer.h"

// Points of the function bar's regions on the play panel.
namespace spot {
constexpr ui::Point start{855, 194};
constexpr ui::Point ende{855, 256};
constexpr ui::Point score{850, 325};
constexpr ui::Point clockFace{655, 40};
constexpr ui::Point plain{500, 60};  // background with nothing on it
// On the exit confirmation's plate.
constexpr ui::Point yes{100, 160};
constexpr ui::Point no{240, 160};
constexpr ui::Point beside{175, 60};
}  // namespace spot

class PlayScenario : public HeadlessWindow {
protected:
    PlayScenario() : HeadlessWindow(1024, 768) {}

public:
    // The program closed and started again over the data file it left, as a player reopens it.
    void restartProgram() {
        endProgram();
        startProgram();
    }

    // The play panel, opened from the menu, with no game yet.
    void openPlayPanel() { game::beineu(); }

    // A game started with START on the play panel.
    void startGame() {
        openPlayPanel();
        clickPanel(spot::start);
    }

    // A game whose first stone is set, so START and its overlay behave as for the rest of the game.
    void startGameWithAStone() {
        startGame();
        const ui::Point p = form->feld.toForm(ui::Point{board::zellpunkt(0, 0).x + 25, board::zellpunkt(0, 0).y + 25});
        form->mouseDown(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    }

    ui::Point onPanel(ui::Point p) const { return form->Panel2.toForm(p); }
    void pressPanel(ui::Point p, ui::MouseButton b = ui::MouseButton::left) {
        const ui::Point f = onPanel(p);
        form->mouseDown(b, ui::shiftNone, f.x, f.y);
    }
    void releasePanel(ui::Point p, ui::MouseButton b = ui::MouseButton::left) {
        const ui::Point f = onPanel(p);
        form->mouseUp(b, ui::shiftNone, f.x, f.y);
    }
    void clickPanel(ui::Point p) {
        pressPanel(p);
        releasePanel(p);
    }
    void movePanel(ui::Point p) {
        const ui::Point f = onPanel(p);
        form->mouseMove(ui::shiftNone, f.x, f.y);
    }

    // A press and release on the exit confirmation's plate.
    void clickConfirmation(ui::Point p, ui::MouseButton b = ui::MouseButton::left) {
        forme->mouseDown(b, ui::shiftNone, p.x, p.y);
        forme->mouseUp(b, ui::shiftNone, p.x, p.y);
    }

    // A key pressed and released on the main window.
    void key(int k, ui::ShiftState s = ui::shiftNone) {
        form->keyDown(k, s);
        form->keyUp(k, s);
    }
    // Enter as the keyboard delivers it: the key, the character it types, and its release.
    void enter() {
        form->keyDown(ui::key::enter, ui::shiftNone);
        form->textInput("\r");
        form->keyUp(ui::key::enter, ui::shiftNone);
    }
    // Characters typed into whatever has the keyboard, each as its own key (UTF-8 text; a
    // character beyond ASCII comes from a key without a letter code).
    void type(const std::string& text) {
        for (char32_t c : rules::fromUtf8(text)) {
            const int k = c < 0x80 ? std::toupper(static_cast<int>(c)) : 0;
            form->keyDown(k, ui::shiftNone);
            form->textInput(rules::toUtf8(std::u32string(1, c)));
            form->keyUp(k, ui::shiftNone);
        }
    }

    // A game that scored `points` and was ended with START and its confirmation: the best list is
    // shown for it. The data file is removed first, so every score reaches a place.
    void endGameWithScore(int points) {
        std::filesystem::remove(platform::dataFile());
        startGameWithAStone();
        stage([&](rules::Game& g) { g.punkte = points; });
        probeAt(100, [this] { forme->keyUp(ui::key::enter, ui::shiftNone); });
        clickPanel(spot::start);
    }

    // Runs `probe` once, `afterMs` from now, from inside whatever loop the game is waiting in.
    void probeAt(int afterMs, std::function<void()> probe) {
        probeTimer.setOnTimer([this, probe = std::move(probe)] {
            probeTimer.setInterval(0);
            probe();
        });
        probeTimer.setInterval(afterMs);
    }

    bool onMenu() const { return form->Panel1.visible() && !form->Panel2.visible(); }
    bool allTimersStopped() const {
        for (const ui::Timer* t : {&form->Timer1, &form->Timer2, &form->Timer3, &form->Timer4, &form->Timer5,
                                   &form->Timer6, &form->Timer7, &form->Timer8})
            if (t->interval() != 0) return false;
        return true;
    }

protected:
    void openWindows() override {
        HeadlessWindow::openWindows();
        forme = std::make_unique<TForme>();
        ui::app().mainForm = form.get();
        form->show();
        // Past the title: the menu is open.
        shell::title().danach = 2;
        form->Panel1.show();
    }
    void closeWindows() override {
        forme.reset();
        HeadlessWindow::closeWindows();
    }

public:
    DataFileTurn dataFileTurn;  // before and after the window: no data file
    std::unique_ptr<TForme> forme;
    ui::Timer probeTimer;
};

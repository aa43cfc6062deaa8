#pragma once
// The program's windows built headless under the virtual clock on a screen of exactly 1000 x 720:
// the main window (not shown yet), the exit confirmation, the help viewer and the notice window,
// with the failure and restore handlers installed as the program entry installs them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data_file_turn.h"
#include "game/exit_confirmation.h"
#include "help/help_viewer.h"
#include "shell/failure_handler.h"
#include "shell/form1.h"
#include "shell/notice_window.h"
#include "shell/program_state.h"
#include "shell/shutdown.h"
#include "shell/title.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/screen.h"
#include "ui/timer.h"

class ShellScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().reset();
        ui::app().setClock(&clock);
        ui::screen().setSizeOverride(1000, 720);
        resetProgramState();
        ui::app().onException = shell::abfang;
        ui::app().onRestore = shell::MyRestore;
        ui::app().onMinimize = shell::minimieren;
        notice = std::make_unique<TFormy>();
        form = std::make_unique<TForm1>();
        ui::app().mainForm = form.get();
        forme = std::make_unique<TForme>();
        help = std::make_unique<TForm5>();
    }

    void TearDown() override {
        help.reset();
        forme.reset();
        form.reset();
        notice.reset();
        ui::app().reset();
        ui::screen().clearSizeOverride();
    }

    // The menu, as the end of the title leaves it.
    void openMenu() {
        form->show();
        form->Panel1.show();
        shell::title().danach = 2;
    }

    // Lets `ms` of virtual time pass with the window's events running.
    void runFor(int ms) {
        bool expired = false;
        ui::Timer deadline;
        deadline.setOnTimer([&] { expired = true; });
        deadline.setInterval(ms);
        while (!expired) ui::app().handleMessage();
    }

    // Runs the window's events until `done` holds; false when `limitMs` passed first.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        const std::uint64_t end = ui::app().tickCount() + static_cast<std::uint64_t>(limitMs);
        ui::Timer tick;  // wakes the loop every millisecond, so the condition is seen at once
        tick.setOnTimer([] {});
        tick.setInterval(1);
        while (!done()) {
            if (ui::app().tickCount() >= end) return false;
            ui::app().handleMessage();
        }
        return true;
    }

    std::uint64_t now() const { return ui::app().tickCount(); }

    // Press and release of a mouse button at a point of a control of `window`.
    static void press(ui::Form& window, ui::Control& c, int x, int y, ui::MouseButton b = ui::MouseButton::left) {
        const ui::Point p = c.toForm(ui::Point{x, y});
        window.mouseDown(b, b == ui::MouseButton::left ? ui::shiftLeft : ui::shiftRight, p.x, p.y);
    }
    static void release(ui::Form& window, ui::Control& c, int x, int y, ui::MouseButton b = ui::MouseButton::left) {
        const ui::Point p = c.toForm(ui::Point{x, y});
        window.mouseUp(b, ui::shiftNone, p.x, p.y);
    }
    static void click(ui::Form& window, ui::Control& c, int x, int y) {
        press(window, c, x, y);
        release(window, c, x, y);
    }

    DataFileTurn dataFileTurn;  // before and after the windows: no data file
    ui::VirtualClock clock;
    std::unique_ptr<TFormy> notice;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForme> forme;
    std::unique_ptr<TForm5> help;
};

#pragma once
// The program's windows built headless under the virtual clock on a screen of exactly 1000 x 720:
// the main window (not shown yet), the exit confirmation, the help viewer and the notice window,
// with the failure and restore handlers installed as the program entry installs them.
#include <gtest/gtest.h>

#include <memory>

#include "data_file_turn.h"
#include "game/exit_confirmation.h"
#include "headless_window.h"
#include "help/help_viewer.h"
#include "shell/failure_handler.h"
#include "shell/notice_window.h"
#include "shell/shutdown.h"
#include "shell/title.h"

class ShellScenario : public HeadlessWindow {
protected:
    ShellScenario() : HeadlessWindow(1000, 720) {}

    void openWindows() override {
        ui::app().onException = shell::abfang;
        ui::app().onRestore = shell::MyRestore;
        ui::app().onMinimize = shell::minimieren;
        notice = std::make_unique<TFormy>();
        HeadlessWindow::openWindows();
        ui::app().mainForm = form.get();
        forme = std::make_unique<TForme>();
        help = std::make_unique<TForm5>();
    }

    void closeWindows() override {
        help.reset();
        forme.reset();
        HeadlessWindow::closeWindows();
        notice.reset();
    }

    // The menu, as the end of the title leaves it.
    void openMenu() {
        form->show();
        form->Panel1.show();
        shell::title().danach = 2;
    }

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
    std::unique_ptr<TFormy> notice;
    std::unique_ptr<TForme> forme;
    std::unique_ptr<TForm5> help;
};

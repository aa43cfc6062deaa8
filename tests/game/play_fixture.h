#pragma once
// The main window built headless under a virtual clock on a screen of 1280 x 800, from a fresh
// program state, with helpers to read what the play panel shows.
#include <gtest/gtest.h>

#include <string>

#include "data_file_turn.h"
#include "game/game_clock.h"
#include "game/shown_background.h"
#include "headless_window.h"

class PlayPanelTest : public HeadlessWindow {
protected:
    PlayPanelTest() : HeadlessWindow(screenWidth, screenHeight) {}

    // The digit shown on the play panel's background at (x, y): '0'..'9', or '?' when it matches no
    // digit of either strip. `red` tells which strip it came from.
    char digitAt(int x, int y, bool* red = nullptr) const {
        const game::ClockState& c = game::clock();
        for (const ui::Picture* strip : {&c.zs2, &c.zs}) {
            for (int d = 0; d <= 9; ++d) {
                if (sameDigit(*strip, d, x, y)) {
                    if (red) *red = strip == &c.zs;
                    return static_cast<char>('0' + d);
                }
            }
        }
        return '?';
    }

    // The four time digits as "mm ss".
    std::string shownTime(bool* red = nullptr) const {
        std::string t;
        for (int x : {809, 829, -1, 869, 889}) t += x < 0 ? ' ' : digitAt(x, 375, red);
        return t;
    }

    // The five score digits.
    std::string shownScore(bool* red = nullptr) const {
        std::string s;
        for (int i = 0; i < 5; ++i) s += digitAt(809 + 20 * i, 313, red);
        return s;
    }

    // A press and release of the left button at a point of a control.
    void click(ui::Control& c, int x, int y) {
        const ui::Point p = c.toForm(ui::Point{x, y});
        form->mouseDown(ui::MouseButton::left, ui::shiftLeft, p.x, p.y);
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    }

    // A click into the middle of cell (X, Y) of the board.
    void clickCell(int X, int Y) { click(form->feld, X * 53 + 28, Y * 53 + 28); }

    static bool samePixels(const ui::Picture& a, const ui::Picture& b) {
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    }

    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 800;
    DataFileTurn dataFileTurn;  // before and after the window: no data file

private:
    bool sameDigit(const ui::Picture& strip, int d, int x, int y) const {
        for (int dy = 0; dy < game::digitHeight; ++dy)
            for (int dx = 0; dx < game::digitWidth; ++dx)
                if (piecePixel(form->hig.plate, x + dx, y + dy) != strip.pixel(dx, 25 * d + dy)) return false;
        return true;
    }
};

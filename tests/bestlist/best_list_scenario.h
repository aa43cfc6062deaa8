#pragma once
// The main window built headless under the virtual clock, with the best-list panel driven through
// the window's own input: games ended with START and "yes", names typed into the box, the close
// button pressed on the list picture. Every test starts without a data file; the file beside the
// test program is shared by the tests of this program, so they take turns with it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "bestlist/bestlist_rows.h"
#include "bestlist/utf8_text.h"
#include "game/game_state.h"
#include "game/play_scenario.h"
#include "platform/paths.h"
#include "settings/ini_file.h"
#include "settings/settings.h"

// A row as it reads back from the file: filled with middle dots to 45 characters.
inline std::string withDots(std::string row) {
    for (std::size_t n = bestlist::fromUtf8(row).size(); n < 45; ++n) row += "\u00B7";
    return row;
}

class BestListScenario : public PlayScenario {
protected:
    void SetUp() override {
        const std::filesystem::path lock = platform::dataFile().string() + ".test-lock";
        lockFd = open(lock.c_str(), O_CREAT | O_RDWR, 0600);
        ASSERT_GE(lockFd, 0);
        ASSERT_EQ(flock(lockFd, LOCK_EX), 0);
        std::filesystem::remove(platform::dataFile());
        PlayScenario::SetUp();
    }

    void TearDown() override {
        PlayScenario::TearDown();
        std::filesystem::remove(platform::dataFile());
        flock(lockFd, LOCK_UN);
        close(lockFd);
    }

    // A game with a first stone, then `punkte` points, ended with START and "yes": the list of the
    // grade opens at once.
    void endGameWith(int punkte) {
        startGameWithAStone();
        game::state().punkte = punkte;
        probeAt(100, [this] { forme->keyUp(ui::key::enter, ui::shiftNone); });
        clickPanel(spot::start);
        ASSERT_TRUE(form->Panel3.visible());
    }

    // Characters typed on the keyboard, one key each.
    void type(const std::string& text) {
        for (char32_t c : bestlist::fromUtf8(text)) {
            form->keyDown('A', ui::shiftNone);
            form->textInput(bestlist::toUtf8(std::u32string(1, c)));
            form->keyUp('A', ui::shiftNone);
        }
    }

    // Enter or Escape goes down (typing its character) and comes up again.
    void press(int k) {
        form->keyDown(k, ui::shiftNone);
        form->textInput(k == ui::key::enter ? "\r" : "\x1b");
        form->keyUp(k, ui::shiftNone);
    }

    // A press and release on the close button's face in the list picture.
    void pressCloseButton() {
        const ui::Point p = form->Liste.toForm(ui::Point{374 + 34, 438 + 11});
        form->mouseDown(ui::MouseButton::left, ui::shiftLeft, p.x, p.y);
    }
    void releaseCloseButton() {
        const ui::Point p = form->Liste.toForm(ui::Point{374 + 34, 438 + 11});
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    }

    std::string row(int place) const { return form->rowLabel(place).caption(); }

    // The list of the current grade as the data file holds it now.
    bestlist::ReadList stored() const {
        return bestlist::readList(settings::IniFile::read(platform::dataFile()), settings::state().keit);
    }

    int lockFd = -1;
};

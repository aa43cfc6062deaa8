#pragma once
// The main window built headless under the virtual clock, with the best-list panel driven through
// the window's own input: games ended with START and "yes", names typed into the box, the close
// button pressed on the list picture. Every test starts without a data file.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "bestlist/bestlist_rows.h"
#include "game/play_scenario.h"
#include "game_state/game_state.h"
#include "platform/paths.h"
#include "rules/utf8_text.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "staged_game.h"

// A row as it reads back from the file: filled with middle dots to 45 characters.
inline std::string withDots(std::string row) {
    for (std::size_t n = rules::fromUtf8(row).size(); n < 45; ++n) row += "\u00B7";
    return row;
}

class BestListScenario : public PlayScenario {
protected:
    // A game with a first stone, then `punkte` points, ended with START and "yes": the list of the
    // grade opens at once.
    void endGameWith(int punkte) {
        startGameWithAStone();
        endRunningGameWith(punkte);
    }
    void endRunningGameWith(int punkte) {
        stage([&](rules::Game& g) { g.punkte = punkte; });
        probeAt(100, [this] { forme->keyUp(ui::key::enter, ui::shiftNone); });
        clickPanel(spot::start);
        ASSERT_TRUE(form->Panel3.visible());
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

    // A list loaded and shown as a read of the file would leave it.
    void loadList(const bestlist::RowTexts& rows, const std::array<int, bestlist::places>& aop) {
        bestlist::loadList({rows, aop, false});
        bestlist::showRows(*form);
    }

    // The list of the current grade as the data file holds it now.
    bestlist::ReadList stored() const {
        return bestlist::readList(settings::IniFile::read(platform::dataFile()), settings::state().keit);
    }
};

// The best-list panel: its place on the screen, its status line in each mode, the close button, the
// list shown for information, a damaged list, and the texts a closed list gives back.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bestlist/best_list_scenario.h"
#include "board/board.h"
#include "staged_game.h"
#include "ui/rendered_text_internal.h"

namespace {

using BestListPanel = BestListScenario;

struct StatusCase {
    std::string name;
    int korr;
    int rang;
    int punkte;
    std::string text;
    ui::Color colour;
    bool opaque;
    int offset;    // right edge of the list to right edge of the line, before the blanks' share
    int blanks;    // blanks among the first four characters, each moving the line half a blank
    bool nameBox;  // the name box is shown afterwards (it starts shown)
};

const StatusCase statusCases[] = {
    {"information", 2, 3, 120, "Information", ui::rgb(0x00, 0x00, 0x80), false, 112, 0, true},
    {"correction", 1, 3, 120, " Korrektur mit ESC ", ui::rgb(0x99, 0x00, 0x00), true, 60, 0, true},
    {"a place reached", 0, 3, 120, "Bitte Name eingeben", ui::rgb(0x31, 0x31, 0x31), false, 55, 0, true},
    {"place 10 reached", 0, 10, 1, "Bitte Name eingeben", ui::rgb(0x31, 0x31, 0x31), false, 55, 0, true},
    {"no points", 0, 11, 0, "Keine Punkte", ui::rgb(0xAA, 0x00, 0x00), false, 100, 0, false},
    {"50 without a place", 0, 11, 50, "   50 Punkte", ui::rgb(0xAA, 0x00, 0x00), false, 105, 3, false},
    {"1 without a place", 0, 11, 1, "    1 Punkt", ui::rgb(0xAA, 0x00, 0x00), false, 105, 4, false},
    {"1234 on a damaged list", 0, 11, 1234, " 1234 Punkte", ui::rgb(0xAA, 0x00, 0x00), false, 105, 1, false},
    {"five digits", 0, 12, 98765, "98765 Punkte", ui::rgb(0xAA, 0x00, 0x00), false, 105, 0, false},
};

TEST_F(BestListPanel, TheStatusLineShowsEachModeWithItsColourAndPlace) {
    settings::state().keit = 7;
    for (const StatusCase& c : statusCases) {
        SCOPED_TRACE(c.name);
        game::placeReached(c.rang);
        stage([&](rules::Game& g) { g.punkte = c.punkte; });
        form->Edit1.show();
        bestlist::l6(c.korr);
        const ui::Label& line = form->Label6;
        EXPECT_EQ(line.caption(), c.text);
        EXPECT_EQ(line.font().color, c.colour);
        EXPECT_EQ(line.transparent, !c.opaque);
        if (c.opaque) {
            EXPECT_EQ(line.color, ui::colors::white);
        }
        // Courier's characters are all as wide as a blank.
        const int halfBlank = line.width() / static_cast<int>(c.text.size()) / 2;
        EXPECT_GT(halfBlank, 0);
        EXPECT_EQ(form->Liste.right() - line.right(), c.offset + c.blanks * halfBlank);
        EXPECT_EQ(line.top(), form->Label4.top());
        EXPECT_EQ(form->Edit1.visible(), c.nameBox);
        EXPECT_EQ(form->Label4.caption(), "Schwierigkeitsgrad 07");
    }
}

TEST_F(BestListPanel, ThePanelIsLaidOutAroundTheCentredList) {
    // 1024 x 768: the header and the list centred, the rows on the list's lines.
    EXPECT_EQ(form->Image5.bounds(), (ui::Rect{304, 61, 720, 129}));
    EXPECT_EQ(form->Image4.bounds(), form->Image5.bounds());
    EXPECT_FALSE(form->Image4.visible());
    EXPECT_EQ(form->Liste.bounds(), (ui::Rect{102, 179, 921, 657}));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(form->rowLabel(i).left(), 102 + 83);
        EXPECT_EQ(form->rowLabel(i).top(), 179 + 36 * i + 12);
        EXPECT_EQ(row(i), bestlist::emptyPlaceText(i));
    }
    EXPECT_EQ(form->Label4.left(), 102 + 45);
    EXPECT_EQ(form->Label4.top(), 657 - 43);
    EXPECT_EQ(form->Edit1.bounds(),
              (ui::Rect{102 + 209, 179 + 36 * 11 + 12, 102 + 209 + 510, 179 + 36 * 11 + 12 + 28}));
    EXPECT_EQ(form->taste.bounds(), (ui::Rect{102 + 374, 657 - 40, 102 + 374 + 69, 657 - 40 + 23}));
    EXPECT_EQ(form->taste2.bounds(), form->taste.bounds());
    EXPECT_FALSE(form->taste.visible());
    EXPECT_FALSE(form->taste2.visible());
    EXPECT_FALSE(form->Edit1.visible());
    EXPECT_EQ(form->Label6.caption(), "Keine Punkte");
}

TEST_F(BestListPanel, WithoutAPlaceTheButtonJustClosesTheListAfterShowingItsPressedLook) {
    endGameWith(0);
    EXPECT_EQ(game::state().rang, 12);
    EXPECT_FALSE(form->Edit1.visible());
    EXPECT_FALSE(form->taste2.visible());
    pressCloseButton();
    EXPECT_TRUE(form->taste.visible());
    const std::uint64_t before = clock.now();
    releaseCloseButton();
    EXPECT_GE(clock.now() - before, 125u);
    EXPECT_FALSE(form->taste.visible());
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_FALSE(std::filesystem::exists(platform::dataFile()));  // nothing to store
}

// Each list shows new rows (other names, other scores); what was rendered for them must go with
// the list, or every round of play leaves its texts behind.
TEST_F(BestListPanel, EveryClosedListGivesBackTheTextsRenderedForIt) {
    long long afterFirst = -1;
    for (const auto& [punkte, name] : {std::pair{120, "Anna"}, {130, "Berta"}, {140, "Carla"}}) {
        endGameWith(punkte);
        type(name);
        enter();
        form->render();
        const long long shown = ui::renderedTextBytes();
        enter();
        ASSERT_FALSE(form->Panel3.visible());
        form->render();
        if (afterFirst < 0) afterFirst = ui::renderedTextBytes();
        EXPECT_GT(shown, afterFirst) << name;  // the list's texts were kept while it showed
        EXPECT_EQ(ui::renderedTextBytes(), afterFirst) << name;
    }
}

TEST_F(BestListPanel, APressBesideTheButtonDoesNothing) {
    endGameWith(0);
    const ui::Point p = form->Liste.toForm(ui::Point{374 - 1, 438 + 11});
    form->mouseDown(ui::MouseButton::left, ui::shiftLeft, p.x, p.y);
    form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    EXPECT_TRUE(form->Panel3.visible());
}

// A look at the list during a game leaves the game as it was: the stone in hand, the board and no
// name box; the next list after a game closes as usual again.
TEST_F(BestListPanel, InformationDuringAGameLeavesTheStoneInHandAndTheBoard) {
    startGameWithAStone();
    bool checked = false;
    probeAt(100, [&] {
        EXPECT_TRUE(bestlist::panel().nurinfo);
        EXPECT_FALSE(form->Edit1.visible());
        EXPECT_FALSE(form->taste2.visible());
        key(ui::key::escape);
        checked = true;
    });
    clickPanel(spot::score);
    ASSERT_TRUE(checked);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(form->stein.visible());
    EXPECT_NE(board::code(0, 0), 0);
    EXPECT_FALSE(bestlist::panel().nurinfo);

    endRunningGameWith(0);
    key(ui::key::escape);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_FALSE(form->stein.visible());
    EXPECT_FALSE(form->rck.visible());
}

TEST_F(BestListPanel, InformationOnTheIdlePanelClosesWithTheButtonAndOffersNoEntry) {
    openPlayPanel();
    probeAt(100, [&] {
        EXPECT_EQ(form->Label6.caption(), "Information");
        pressCloseButton();
        EXPECT_TRUE(form->taste.visible());
        releaseCloseButton();
    });
    clickPanel(spot::score);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_FALSE(game::model().lauf);
    EXPECT_TRUE(game::state().warten);
}

// One changed checksum digit makes the whole list read as damaged.
class DamagedList : public BestListScenario {
protected:
    void SetUp() override {
        BestListScenario::SetUp();
        bestlist::RowTexts rows;
        for (int i = 1; i <= 10; ++i) rows[i - 1] = bestlist::emptyPlaceText(i);
        rows[0] = " 1 00500 Anna";
        settings::IniFile file;
        bestlist::writeList(file, settings::state().keit, rows);
        char section[8];
        std::snprintf(section, sizeof section, "K%.2d", settings::state().keit);
        std::string value = *file.get(section, "X03");
        value[2] = value[2] == '9' ? '0' : static_cast<char>(value[2] + 1);
        file.set(section, "X03", value);
        file.write(platform::dataFile());
        endGameWith(700);
    }
};

TEST_F(DamagedList, ShowsTheDamageAndTheScoreWithoutAnEntry) {
    EXPECT_EQ(game::state().rang, 11);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(row(i), bestlist::damagedPlaceText(i));
    EXPECT_EQ(form->Label6.caption(), "  700 Punkte");
    EXPECT_FALSE(form->Edit1.visible());
    EXPECT_FALSE(form->taste2.visible());
}

TEST_F(DamagedList, ClosedWithTheButtonItIsRewrittenEmpty) {
    pressCloseButton();
    releaseCloseButton();
    EXPECT_FALSE(form->Panel3.visible());
    const bestlist::ReadList list = stored();
    EXPECT_FALSE(list.mani);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(list.rows[i - 1], bestlist::emptyPlaceText(i));
}

}  // namespace

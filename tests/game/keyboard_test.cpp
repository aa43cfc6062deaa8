// The game's keys in each phase: N and E on the menu, Escape one step back from anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_rows.h"
#include "settings/ini_file.h"
#include "shell/title.h"

#include "game/game_clock.h"
#include "game/play_scenario.h"
#include "staged_game.h"

namespace {

using Keyboard = PlayScenario;

struct MenuKeyCase {
    std::string name;
    int key;
    ui::ShiftState shift;
    bool opensPlayPanel;  // otherwise the program ends
};

// Both cases of a letter share one key code and differ in the shift state alone, so each letter
// gets two rows.
const MenuKeyCase menuKeys[] = {
    {"N", 'N', ui::shiftShift, true},
    {"n", 'N', ui::shiftNone, true},
    {"E", 'E', ui::shiftShift, false},
    {"e", 'E', ui::shiftNone, false},
    {"Escape", ui::key::escape, ui::shiftNone, false},
};

TEST_F(Keyboard, DuringTheTitleNoKeyActsAndTheFirstReleaseAfterItOnlyOpensTheMenu) {
    // int{'N'} is needed because the elements of a braced list must share one type; a char beside
    // the int of escape would not compile.
    for (int k : {int{'N'}, int{'E'}, ui::key::escape}) {
        SCOPED_TRACE(k);
        TearDown();
        SetUp();
        form->Panel1.hide();
        // danach goes 0, 1, 2 here: at 0 a key is ignored, at 1 its release opens the menu and
        // moves on to 2. That release is then used up, so even Escape, which ends the program on
        // the menu, leaves it running.
        shell::title().danach = 0;
        key(k);
        EXPECT_FALSE(form->Panel1.visible());
        EXPECT_FALSE(form->Panel2.visible());
        EXPECT_FALSE(ui::app().terminated());
        shell::title().danach = 1;  // the hint shows and waits
        key(k);
        EXPECT_TRUE(onMenu());
        EXPECT_EQ(shell::title().danach, 2);
        EXPECT_FALSE(ui::app().terminated());
    }
}

TEST_F(Keyboard, OnTheMenuNOpensThePlayPanelWhileEAndEscapeEndTheProgram) {
    for (const MenuKeyCase& c : menuKeys) {
        SCOPED_TRACE(c.name);
        // gtest sets the fixture up once per test, so each key gets its own round by hand; a key
        // tried after E would otherwise start from a program already ended.
        TearDown();
        SetUp();
        key(c.key, c.shift);
        EXPECT_EQ(form->Panel2.visible(), c.opensPlayPanel);
        EXPECT_EQ(ui::app().terminated(), !c.opensPlayPanel);
    }
}

TEST_F(Keyboard, OnTheIdlePlayPanelNAndEDoNothingAndEscapeReturnsToTheMenu) {
    openPlayPanel();
    key('N');
    key('E');
    EXPECT_TRUE(form->Panel2.visible());
    EXPECT_FALSE(ui::app().terminated());
    movePanel(spot::score);
    ASSERT_TRUE(form->Label1.visible());
    key(ui::key::escape);
    EXPECT_TRUE(onMenu());
    EXPECT_FALSE(form->Label1.visible());
    EXPECT_FALSE(ui::app().terminated());
    EXPECT_EQ(form->Timer3.interval(), 1000);  // left ticking, unlike ENDE
}

TEST_F(Keyboard, EscapeDuringAGamePausesAndAsksUntilTheQuestionIsAnswered) {
    startGameWithAStone();
    runFor(2500);
    const int seconds = game::model().zeitablauf;
    // Like ENDE and unlike START, Escape returns with the question open, so the test lets time
    // pass and answers it itself.
    key(ui::key::escape);
    EXPECT_TRUE(forme->visible());
    EXPECT_TRUE(game::state().warten);
    runFor(5000);
    EXPECT_EQ(game::model().zeitablauf, seconds);
    // Escape on the main window again neither answers nor resumes.
    key(ui::key::escape);
    EXPECT_TRUE(forme->visible());
    EXPECT_TRUE(game::state().warten);
    EXPECT_TRUE(game::model().lauf);
    clickConfirmation(spot::no);
    EXPECT_FALSE(game::state().warten);
    runFor(1000);
    EXPECT_EQ(game::model().zeitablauf, seconds + 1);
}

TEST_F(Keyboard, EscapeWhileTheEndOfAGameIsHandledDoesNothingAndIsNotConsumed) {
    startGameWithAStone();
    game::handlingEnd(true);
    int k = ui::key::escape;
    // Called directly to see what happens to k: FormKeyUp takes the key by reference and sets it
    // to 0 once it has used it. While the end is handled the key stays as it was.
    game::FormKeyUp(k, ui::shiftNone);
    EXPECT_EQ(k, ui::key::escape);
    EXPECT_FALSE(forme->visible());
    EXPECT_FALSE(game::state().warten);
    game::handlingEnd(false);
    game::FormKeyUp(k, ui::shiftNone);
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(forme->visible());
}

TEST_F(Keyboard, EscapeOnTheBestListClosesIt) {
    startGameWithAStone();
    probeAt(100, [this] { forme->keyUp(ui::key::enter, ui::shiftNone); });
    clickPanel(spot::start);
    ASSERT_TRUE(form->Panel3.visible());
    key(ui::key::escape);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(form->Panel2.visible());
    EXPECT_EQ(form->Timer1.interval(), 0);  // the header stops blinking
}

// Reads the file again, for the current keit, so the tests see what was stored and not merely what
// the rows display.
bestlist::ReadList storedList() {
    return bestlist::readList(settings::IniFile::read(platform::dataFile()), settings::state().keit);
}

// A stored row as read back, without the dots that fill it up.
std::string storedRow(int place) {
    std::string row = storedList().rows[static_cast<std::size_t>(place - 1)];
    const std::string fill = "\u00b7";
    // The size test has to come first: for a row shorter than the dot, the unsigned subtraction
    // would wrap round and compare would throw. The dot takes two bytes in UTF-8, so each pass
    // drops both; "Ilse" with two dots shrinks from 8 bytes to 6 and then to 4.
    while (row.size() >= fill.size() && row.compare(row.size() - fill.size(), fill.size(), fill) == 0)
        row.resize(row.size() - fill.size());
    return row;
}

TEST_F(Keyboard, EnterFinishesTheNameAndOnlyAFreshEnterClosesTheList) {
    endGameWithScore(120);
    ASSERT_TRUE(form->Edit1.visible());
    ASSERT_TRUE(form->Edit1.focused());
    type("Ilse");
    form->keyDown(ui::key::enter, ui::shiftNone);
    // A real Enter also arrives as text, so both are sent; the carriage return must not end up in
    // the name.
    form->textInput("\r");
    EXPECT_FALSE(form->Edit1.visible());
    EXPECT_EQ(form->Label6.caption(), " Korrektur mit ESC ");
    EXPECT_EQ(form->rowLabel(1).caption(), " 1 00120 Ilse");
    EXPECT_EQ(storedRow(1), " 1 00120 Ilse");
    // The key is still held and repeats: the list stays.
    form->keyDown(ui::key::enter, ui::shiftNone);
    form->keyDown(ui::key::enter, ui::shiftNone);
    EXPECT_TRUE(form->Panel3.visible());
    // This release belongs to the Enter that finished the name, so it must not close the list. The
    // enter() below brings a press of its own.
    form->keyUp(ui::key::enter, ui::shiftNone);
    EXPECT_TRUE(form->Panel3.visible());
    enter();
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(form->Panel2.visible());
}

TEST_F(Keyboard, EscapeAfterANameOpensTheEntryAgainAndTheNextNameTakesTheSameRow) {
    endGameWithScore(120);
    type("Ilse");
    enter();
    key(ui::key::escape);
    EXPECT_TRUE(form->Panel3.visible());
    EXPECT_TRUE(form->Edit1.visible());
    EXPECT_TRUE(form->Edit1.focused());
    EXPECT_EQ(form->Edit1.text(), "");
    EXPECT_EQ(form->Label6.caption(), "Bitte Name eingeben");
    EXPECT_GT(form->Timer1.interval(), 0);  // the header blinks on
    EXPECT_TRUE(form->Timer1.enabled());
    type("Otto");
    enter();
    EXPECT_EQ(storedRow(1), " 1 00120 Otto");
    // Place 2 still empty shows that the second name replaced the first and was not entered as
    // another result.
    EXPECT_EQ(storedList().rows[1], bestlist::emptyPlaceText(2));
    enter();
    EXPECT_FALSE(form->Panel3.visible());
}

TEST_F(Keyboard, EscapeWhileTheNameIsAskedClosesTheListWithoutStoringIt) {
    endGameWithScore(120);
    type("Ilse");
    key(ui::key::escape);
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_EQ(storedList().rows[0], bestlist::emptyPlaceText(1));
}

TEST_F(Keyboard, ADamagedListClosedWithEnterIsStoredEmptyAndWithEscapeStaysAsItWas) {
    for (bool withEnter : {true, false}) {
        SCOPED_TRACE(withEnter ? "Enter" : "Escape");
        TearDown();
        SetUp();
        const std::string damaged = "[K03]\nX01=12345garbage\n";
        {
            // The inner block closes the stream, so the text is in the file before the list reads
            // it. Binary mode keeps the line ends unchanged, which the byte comparison below
            // needs.
            std::ofstream out(platform::dataFile(), std::ios::binary | std::ios::trunc);
            out << damaged;
        }
        openPlayPanel();
        bool sawDamage = false;
        probeAt(100, [&] {
            // Read mani while the list is still open, because closing it with Enter stores a sound
            // list in place of the damaged one.
            sawDamage = bestlist::fileState().mani;
            if (withEnter)
                enter();
            else
                key(ui::key::escape);
        });
        clickPanel(spot::score);
        EXPECT_TRUE(sawDamage);
        EXPECT_FALSE(form->Panel3.visible());
        if (withEnter) {
            const bestlist::ReadList list = storedList();
            EXPECT_FALSE(list.mani);
            EXPECT_EQ(list.rows[0], bestlist::emptyPlaceText(1));
        } else {
            std::ifstream in(platform::dataFile(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
        }
        std::filesystem::remove(platform::dataFile());
    }
}

}  // namespace

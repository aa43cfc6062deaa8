// The name entry after a game that reached a place: typing into the row, finishing with Enter or
// the close button, the correction with Escape, and what the list keeps of the name.
#include <gtest/gtest.h>

#include <string>

#include "bestlist/best_list_scenario.h"

namespace {

using NameEntry = BestListScenario;

TEST_F(NameEntry, ANameFinishedWithEnterIsStoredAndMayBeCorrected) {
    endGameWith(120);
    ASSERT_EQ(game::state().rang, 1);
    EXPECT_TRUE(form->taste2.visible());  // no name yet: the button cannot be used
    type("Anna");
    EXPECT_FALSE(form->taste2.visible());
    enter();
    EXPECT_EQ(row(1), " 1 00120 Anna");
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(row(i), bestlist::emptyPlaceText(i));
    EXPECT_FALSE(form->Edit1.visible());
    EXPECT_EQ(form->Label6.caption(), " Korrektur mit ESC ");
    EXPECT_TRUE(form->Panel3.visible());
    EXPECT_EQ(stored().rows[0], withDots(" 1 00120 Anna"));

    // Escape opens the box again, empty, and the next name replaces the same row.
    key(ui::key::escape);
    EXPECT_TRUE(form->Panel3.visible());
    EXPECT_TRUE(form->Edit1.visible());
    EXPECT_TRUE(form->Edit1.focused());
    EXPECT_EQ(form->Edit1.text(), "");
    EXPECT_TRUE(form->taste2.visible());
    EXPECT_EQ(form->Label6.caption(), "Bitte Name eingeben");
    type("Berta");
    enter();
    EXPECT_EQ(row(1), " 1 00120 Berta");
    EXPECT_EQ(row(2), bestlist::emptyPlaceText(2));
    const bestlist::ReadList list = stored();
    EXPECT_EQ(list.rows[0], withDots(" 1 00120 Berta"));
    EXPECT_EQ(list.rows[1], bestlist::emptyPlaceText(2));

    // A second Enter closes the list.
    enter();
    EXPECT_FALSE(form->Panel3.visible());
}

TEST_F(NameEntry, EnterWithOnlyBlanksDoesNothing) {
    endGameWith(120);
    type("   ");
    EXPECT_TRUE(form->taste2.visible());
    enter();
    EXPECT_TRUE(form->Edit1.visible());
    EXPECT_EQ(form->Edit1.text(), "   ");
    EXPECT_EQ(row(1), " 1 00120");
    EXPECT_EQ(form->Label6.caption(), "Bitte Name eingeben");
    EXPECT_TRUE(form->Panel3.visible());
    EXPECT_FALSE(std::filesystem::exists(platform::dataFile()));
}

TEST_F(NameEntry, ALongNameStopsAtThirtySixCharactersAndFillsTheRowToFortyFive) {
    endGameWith(120);
    const std::string name = "Wilhelmine Auguste Viktoria Luise von Preussen";
    type(name);
    EXPECT_EQ(form->Edit1.text(), name.substr(0, 36));
    enter();
    EXPECT_EQ(row(1), " 1 00120 " + name.substr(0, 36));
    EXPECT_EQ(row(1).size(), 45u);
    EXPECT_EQ(stored().rows[0], row(1));  // full rows get no dots
}

// Characters beyond Latin-1 cannot be stored; the box shows at once the '?' the list will keep,
// so the row reads back exactly as the player saw it.
TEST_F(NameEntry, CharactersTheListCannotKeepShowAsQuestionMarksAsTheyAreTyped) {
    endGameWith(120);
    type("Zoë Ünal 日本 €");
    EXPECT_EQ(form->Edit1.text(), "Zoë Ünal ?? ?");
    enter();
    EXPECT_EQ(row(1), " 1 00120 Zoë Ünal ?? ?");
    EXPECT_EQ(stored().rows[0], withDots(row(1)));
}

TEST_F(NameEntry, TheCloseButtonStaysDisabledWhileTheBoxHoldsOnlyBlanks) {
    endGameWith(120);
    for (const std::string& typed : {std::string(), std::string("  ")}) {
        SCOPED_TRACE("box holds '" + typed + "'");
        form->Edit1.setText(typed);
        EXPECT_TRUE(form->taste2.visible());
        pressCloseButton();
        releaseCloseButton();
        EXPECT_FALSE(form->taste.visible());
        EXPECT_TRUE(form->Panel3.visible());
        EXPECT_TRUE(form->Edit1.visible());
    }
    EXPECT_FALSE(std::filesystem::exists(platform::dataFile()));
    // A name, taken back with Backspace, leaves the button disabled again.
    form->Edit1.setText("");
    type("Bo");
    EXPECT_FALSE(form->taste2.visible());
    for (int i = 0; i < 2; ++i) {
        form->keyDown(ui::key::back, ui::shiftNone);
        form->keyUp(ui::key::back, ui::shiftNone);
    }
    EXPECT_EQ(form->Edit1.text(), "");
    EXPECT_TRUE(form->taste2.visible());
}

TEST_F(NameEntry, TheCloseButtonStoresTheNameAsTypedAndClosesTheList) {
    endGameWith(120);
    type(" Bo ");
    pressCloseButton();
    EXPECT_TRUE(form->taste.visible());
    EXPECT_EQ(row(1), " 1 00120  Bo ");  // not trimmed
    EXPECT_EQ(stored().rows[0], withDots(" 1 00120  Bo "));
    releaseCloseButton();
    EXPECT_FALSE(form->Panel3.visible());
}

}  // namespace

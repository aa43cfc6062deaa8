// The name entry after a game that reached a place: typing into the row, finishing with Enter or
// the close button, the correction with Escape, and what the list keeps of the name.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bestlist/best_list_scenario.h"
#include "platform/random.h"
#include "rules/bestlist_cipher.h"
#include "rules/bestlist_scheme.h"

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

// Characters the list cannot keep show at once as the '?' it will store, so the row reads back
// exactly as the player saw it.
TEST_F(NameEntry, CharactersTheListCannotKeepShowAsQuestionMarksAsTheyAreTyped) {
    endGameWith(120);
    type("Zoë Ünal 日本 \u00A4\xC2\x80 π");
    EXPECT_EQ(form->Edit1.text(), "Zoë Ünal ?? ¤? ?");
    enter();
    EXPECT_EQ(row(1), " 1 00120 Zoë Ünal ?? ¤? ?");
    EXPECT_EQ(stored().rows[0], withDots(row(1)));
}

// Names from German, Polish, Czech and Greek keyboards, one game each, read back as typed once the
// program has been closed and started again. Of Greek the capitals and the small letters up to ο
// (U+03BF) fit; the φ of "Σοφία" (U+03C6) is kept as '?', as the box shows while it is typed.
TEST_F(NameEntry, NamesReadBackAsTypedAfterARestart) {
    std::string omicrons;
    for (int i = 0; i < 36; ++i) omicrons += "\u03BF";
    struct Entry {
        std::string typed, kept;
    };
    const Entry entries[] = {
        {"€uro", "€uro"},   {"Łukasz", "Łukasz"}, {"Dvořák", "Dvořák"}, {"Ελένη", "Ελένη"},
        {"Σοφία", "Σο?ία"}, {omicrons, omicrons}, {"漢字", "??"},
    };
    int punkte = 700;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.typed);
        endGameWith(punkte);
        type(e.typed);
        EXPECT_EQ(form->Edit1.text(), e.kept);
        enter();
        enter();
        ASSERT_FALSE(form->Panel3.visible());
        punkte -= 100;
    }

    restartProgram();
    openPlayPanel();
    std::vector<std::string> shown;
    probeAt(100, [&] {
        for (int i = 1; i <= 10; ++i) shown.push_back(row(i));
        key(ui::key::escape);
    });
    clickPanel(spot::score);
    ASSERT_EQ(shown.size(), 10u);
    punkte = 700;
    for (int i = 1; i <= 7; ++i) {
        char start[16];
        std::snprintf(start, sizeof start, "%2d %.5d ", i, punkte);
        EXPECT_EQ(shown[i - 1], withDots(start + entries[i - 1].kept));
        punkte -= 100;
    }
    EXPECT_EQ(shown[5].size(), 9u + 36 * 2) << "36 characters of two bytes fill the row without dots";
    for (int i = 8; i <= 10; ++i) EXPECT_EQ(shown[i - 1], bestlist::emptyPlaceText(i));
}

// A list written on a German Windows machine holds "€" as the code 0x80; it reads as "€".
TEST_F(NameEntry, AEuroSignStoredAsItsWindowsCodeReadsAsTheEuroSign) {
    const std::string record = "13 1 00700 \x80uro" + std::string(32, '#');  // Windows-1252 bytes
    platform::RandSeed(static_cast<std::uint32_t>(rules::scheme::passwort));
    const std::string placeKey = std::to_string(platform::Random(static_cast<int>(rules::scheme::keyBound)));
    std::string cipher;
    for (std::size_t i = 0; i < record.size(); ++i) {
        char group[8];
        std::snprintf(
            group, sizeof group, "%03u",
            static_cast<unsigned char>(record[i]) ^ static_cast<unsigned char>(placeKey[i % placeKey.size()]));
        cipher += group;
    }
    char section[8];
    std::snprintf(section, sizeof section, "K%.2d", settings::state().keit);
    std::ofstream(platform::dataFile(), std::ios::binary)
        << "[" << section << "]\r\nX01=" << rules::hash(cipher) << cipher << "\r\n";

    restartProgram();
    openPlayPanel();
    std::string shown;
    probeAt(100, [&] {
        shown = row(1);
        key(ui::key::escape);
    });
    clickPanel(spot::score);
    EXPECT_EQ(shown, withDots(" 1 00700 €uro"));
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

// Escape after a name takes it back only while the name was finished with Enter and not yet
// taken back; the name stays stored until another is finished.
TEST_F(NameEntry, EscapeTakesBackOnlyANameFinishedWithEnter) {
    endGameWith(120);
    EXPECT_FALSE(bestlist::correctionOffered()) << "the name is asked for";
    type("Anna");
    enter();
    EXPECT_TRUE(bestlist::correctionOffered());
    key(ui::key::escape);
    EXPECT_FALSE(bestlist::correctionOffered()) << "the entry is open again";
    key(ui::key::escape);
    EXPECT_FALSE(form->Panel3.visible()) << "a second Escape closes the list";
    EXPECT_EQ(stored().rows[0], withDots(" 1 00120 Anna"));
}

// A name with umlauts moves down whole, dots and all, when a better game takes its place, and the
// file keeps it at its new place.
TEST_F(NameEntry, ANameWithUmlautsMovesDownWholeWhenABetterGameFollows) {
    endGameWith(120);
    type("J\u00FCrgen \u00D6zt\u00FCrk");
    enter();
    enter();
    ASSERT_FALSE(form->Panel3.visible());

    endGameWith(300);
    ASSERT_EQ(game::state().rang, 1);
    EXPECT_EQ(row(1), " 1 00300");
    EXPECT_EQ(row(2), withDots(" 2 00120 J\u00FCrgen \u00D6zt\u00FCrk"));
    EXPECT_EQ(row(3), bestlist::emptyPlaceText(3));
    type("Zo\u00EB");
    enter();
    const bestlist::ReadList list = stored();
    EXPECT_EQ(list.rows[0], withDots(" 1 00300 Zo\u00EB"));
    EXPECT_EQ(list.rows[1], withDots(" 2 00120 J\u00FCrgen \u00D6zt\u00FCrk"));
    EXPECT_EQ(list.aop[1], 120);
}

}  // namespace

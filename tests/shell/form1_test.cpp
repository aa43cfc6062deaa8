// Building the main window: its panels, pointers, the places of the play panel's controls, the clock
// geometry and the board for the board size.
#include <gtest/gtest.h>

#include "game/game_lifecycle.h"
#include "game/play_fixture.h"
#include "game/shown_background.h"
#include "main_window/window_layout.h"
#include "settings/settings.h"
#include "shell/title.h"

namespace {

// Builds the main window and compares its geometry, pointers, timers and drawn pixels with fixed
// numbers. The layout and the title positions live in state shared by the whole program and depend
// on the screen, so buildOnScreen() clears that state before it constructs another window. The
// remaining tests use the window the base fixture provides, and the last two call game::beineu()
// to go from the menu to the play panel.
class MainWindow : public PlayPanelTest {
protected:
    // The window built anew on a screen of the given size.
    void buildOnScreen(int w, int h) {
        // The old window goes first, so that it does not outlive the state it was built with. The
        // size override has to precede the constructor, which places the panels by the screen it
        // finds.
        form.reset();
        resetProgramState();
        ui::screen().setSizeOverride(w, h);
        form = std::make_unique<TForm1>();
    }
};

}  // namespace

TEST_F(MainWindow, CoversTheScreenAndCentresItsPanelsRoundingDown) {
    // menu and play are the upper left corners of two panels of fixed size, 680 x 585 and 1000 x
    // 720; firstLetter is the x of the first title letter.
    struct Case {
        int w, h;
        ui::Point menu, play;
        int firstLetter;
    };
    // The 1025 x 721 screen leaves odd remainders and so shows the rounding: (1025 - 680) / 2 =
    // 172.5 gives 172, and (1025 - 1000) / 2 = 12.5 gives 12. Its first letter moves by the same
    // 12 pixels, from 212 to 224.
    for (Case c : {Case{1000, 720, {160, 67}, {0, 0}, 212}, Case{1025, 721, {172, 68}, {12, 0}, 224},
                   Case{1280, 800, {300, 107}, {140, 40}, 352}}) {
        SCOPED_TRACE(c.w);
        buildOnScreen(c.w, c.h);
        EXPECT_EQ(form->bounds(), (ui::Rect{0, 0, c.w, c.h}));
        EXPECT_EQ(form->Panel1.bounds(), (ui::Rect{c.menu.x, c.menu.y, c.menu.x + 680, c.menu.y + 585}));
        EXPECT_EQ(form->Panel2.bounds(), (ui::Rect{c.play.x, c.play.y, c.play.x + 1000, c.play.y + 720}));
        // Unlike the other two panels, this one grows with the screen.
        EXPECT_EQ(form->Panel3.bounds(), (ui::Rect{0, 0, c.w, c.h}));
        const shell::TitleState& l = shell::title();
        // Entry 0 stays 0 and the letters take entries 1 to 5 at fixed distances from the first.
        // On a screen 1000 wide they stand at 212, 332, 454, 544 and 649.
        EXPECT_EQ(l.zelst, (std::array<int, 6>{0, c.firstLetter, c.firstLetter + 120, c.firstLetter + 242,
                                               c.firstLetter + 332, c.firstLetter + 437}));
        EXPECT_EQ(l.zelmoz, 1);
    }
}

TEST_F(MainWindow, EverythingButTheWindowIsHiddenAfterConstruction) {
    // The controls have different classes, so each pointer is cast to the common base to let one
    // list hold them all.
    for (const ui::Control* c : {static_cast<ui::Control*>(&form->Panel1), static_cast<ui::Control*>(&form->Panel2),
                                 static_cast<ui::Control*>(&form->Panel3), static_cast<ui::Control*>(&form->eu),
                                 static_cast<ui::Control*>(&form->ru), static_cast<ui::Control*>(&form->rck),
                                 static_cast<ui::Control*>(&form->Label1), static_cast<ui::Control*>(&form->L90),
                                 static_cast<ui::Control*>(&form->nobild), static_cast<ui::Control*>(&form->stein)})
        EXPECT_FALSE(c->visible()) << c->name;
    for (ui::Timer* t : {&form->Timer1, &form->Timer2, &form->Timer3, &form->Timer4, &form->Timer5, &form->Timer6,
                         &form->Timer7, &form->Timer8}) {
        // Interval 0 is the resting state. The timers stay enabled, so giving one an interval is
        // enough to start it, as Timer3 shows once the play panel opens.
        EXPECT_EQ(t->interval(), 0);
        EXPECT_TRUE(t->enabled());
    }
}

TEST_F(MainWindow, RegistersItsThreePointersAndShowsNoneWhileTheTitleRuns) {
    for (int number : {100, 99, 98}) EXPECT_TRUE(ui::screen().hasCursor(number)) << number;
    EXPECT_EQ(form->cursor, ui::cursor::none);
    EXPECT_EQ(form->Panel1.cursor, 99);
    EXPECT_EQ(form->Panel2.cursor, 98);
    EXPECT_EQ(form->Panel3.cursor, 99);
    // effectiveCursor() gives the pointer really in force over a control: gg1 differs from its
    // panel with 100, while hig shows the 98 of Panel2.
    EXPECT_EQ(form->gg1.effectiveCursor(), 100);
    EXPECT_EQ(form->hig.effectiveCursor(), 98);
}

TEST_F(MainWindow, PlacesTheFunctionBarOverlaysAroundItsAnchor) {
    const main_window::Layout& l = main_window::layout();
    // The anchor is 780, 590, and stelle lies 54 right of it and 17 below it.
    EXPECT_EQ(l.lft, 780);
    EXPECT_EQ(l.tp, 590);
    EXPECT_EQ(l.stelle, (ui::Point{834, 607}));
    // Holds a reference, so the checks read the window's own control and not a copy.
    struct Place {
        const ui::Control& c;
        int x, y;
    };
    // eu, ru and rck share x 821, which is 41 right of the anchor; gg1 to gg3 stand 36 pixels
    // apart on one line; stein sits exactly on stelle.
    for (Place p : {Place{form->eu, 821, 245}, Place{form->ru, 821, 183}, Place{form->gg1, 808, 438},
                    Place{form->gg2, 844, 438}, Place{form->gg3, 880, 438}, Place{form->rck, 821, 505},
                    Place{form->stein, 834, 607}, Place{form->grzeig, 778, 65}, Place{form->minzeig, 778, 20},
                    Place{form->nouhr, 626, 11}, Place{form->hig, 0, 0}}) {
        EXPECT_EQ(p.c.left(), p.x) << p.c.name;
        EXPECT_EQ(p.c.top(), p.y) << p.c.name;
    }
    EXPECT_EQ(form->hig.bounds(), (ui::Rect{0, 0, 1000, 720}));
}

TEST_F(MainWindow, TheClockFaceFixesTheClockGeometryAndCarriesTheDial) {
    const main_window::Layout& l = main_window::layout();
    // The face lies 2 pixels inside nouhr's corner at 626, 11. Its middle, 655, 40, is 27 pixels
    // from the left and upper edges, and the dots below are measured from there.
    EXPECT_EQ(l.uhlx, 628);
    EXPECT_EQ(l.uhoy, 13);
    EXPECT_EQ(l.uhrx, 683);
    EXPECT_EQ(l.rd, 28);
    EXPECT_EQ(l.uhrfarbe, ui::Picture::fromResource("UHR").pixel(27, 27));
    // The dots are looked up in the background picture hig. The hour dots lie 24 pixels from the
    // middle: 655 + 24 = 679 at 3 o'clock, and 21 right and 12 up, at 676, 28, for 2 o'clock. The
    // quarter dots lie at 23.
    const ui::Picture hig = shownBackground(form->hig);
    const ui::Color dot = ui::rgb(255, 153, 153);
    // Hour dots at 3, 6, 9 and 12 o'clock and one between, and the quarter dots just inside them.
    for (ui::Point p :
         {ui::Point{679, 40}, ui::Point{655, 64}, ui::Point{631, 40}, ui::Point{655, 16}, ui::Point{676, 28},
          ui::Point{678, 40}, ui::Point{655, 63}, ui::Point{632, 40}, ui::Point{655, 17}})
        EXPECT_EQ(hig.pixel(p.x, p.y), dot) << p.x << "," << p.y;
}

TEST_F(MainWindow, TheBoardIsBuiltForTheBoardSizeOfTheSettings) {
    // The last two numbers of a Rect are the right and bottom edges, not a size, hence 123 + 533.
    EXPECT_EQ(form->feld.bounds(), (ui::Rect{123, 136, 123 + 533, 136 + 533}));
    EXPECT_TRUE(samePixels(form->grzeig.picture(), ui::Picture::fromResource("X10")));
    EXPECT_TRUE(samePixels(form->minzeig.picture(), ui::Picture::fromResource("MI15")));
}

TEST_F(MainWindow, OpeningThePlayPanelStartsTheOneSecondTick) {
    game::beineu();
    EXPECT_EQ(form->Timer3.interval(), 1000);
    EXPECT_TRUE(form->Panel2.visible());
}

// The menu's plates are given back while the play panel shows; the menu shows again as it was, the
// grade chart and the grade's dots drawn into its plates included.
TEST_F(MainWindow, TheMenuShowsAsBeforeAfterThePlayPanelGaveBackItsPlates) {
    form->show();
    form->Panel1.show();
    // Kept as a copy, because the window is rendered again below and both pictures are needed side
    // by side.
    const ui::Picture before = form->render();
    game::beineu();
    ASSERT_FALSE(form->Panel1.visible());
    form->Panel2.hide();
    form->Panel1.show();
    const ui::Picture& after = form->render();
    // Asserted before the loop, which uses the first picture's coordinates to read both.
    ASSERT_EQ(after.bounds(), before.bounds());
    // Each unequal pixel adds 1, so a failure reports one count and not a message for every pixel.
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) differing += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

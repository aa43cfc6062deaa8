// A game from opening the play panel to its end, through every phase and its flags.
#include <gtest/gtest.h>

#include "bestlist/bestlist_rows.h"
#include "board/board.h"
#include "game/game_lifecycle.h"
#include "game/play_fixture.h"
#include "game_state/game_state.h"
#include "settings/settings.h"
#include "staged_game.h"

namespace {

class Lifecycle : public PlayPanelTest {
protected:
    // The picture of a swap field shows the named bitmap.
    static bool shows(const ui::Image& field, const char* bitmap) {
        return samePixels(field.picture(), ui::Picture::fromResource(bitmap));
    }
    static void expectSwapFields(const TForm1& f, const char* bitmap) {
        EXPECT_TRUE(shows(f.gg1, bitmap) && shows(f.gg2, bitmap) && shows(f.gg3, bitmap)) << bitmap;
    }
    // Keep the order at the calls, since four bare bools are easy to swap; lauf comes from
    // model(), the rest from state(). The idle panel has false, true, false, true; play turns lauf
    // on and warten off, a pause sets warten again, and after the end ganzneu is false.
    void expectFlags(bool lauf, bool warten, bool flag, bool ganzneu) {
        const game::GameState& g = game::state();
        EXPECT_EQ(game::model().lauf, lauf);
        EXPECT_EQ(g.warten, warten);
        EXPECT_EQ(g.flag, flag);
        EXPECT_EQ(g.ganzneu, ganzneu);
    }
};

}  // namespace

TEST_F(Lifecycle, OpeningThePlayPanelShowsAnIdleEmptyBoard) {
    game::beineu();
    EXPECT_TRUE(form->Panel2.visible());
    EXPECT_FALSE(form->Panel1.visible());
    expectFlags(false, true, false, true);
    EXPECT_EQ(shownScore(), "00000");
    // Starts as true so that the check below proves shownTime has written false into it.
    bool red = true;
    EXPECT_EQ(shownTime(&red), "00 00");
    EXPECT_FALSE(red);
    expectSwapFields(*form, "GGR");
    EXPECT_FALSE(form->stein.visible());
    EXPECT_FALSE(form->rck.visible());
    const ui::Point cell = board::zellpunkt(3, 4);
    // The sample lies 25 pixels right of and below zellpunkt(3, 4). The idle board has this brown
    // there; once a game runs the same point is black.
    EXPECT_EQ(form->feld.picture().pixel(cell.x + 25, cell.y + 25), ui::rgb(51, 34, 0));
    clickCell(3, 4);
    EXPECT_EQ(board::code(3, 4), 0) << "no stone is set before START";
}

TEST_F(Lifecycle, OpeningThePlayPanelPlacesTheNoteBesideTheBoardAndTheSliderUnderTheClock) {
    for (bool uhrda : {false, true}) {
        SCOPED_TRACE(uhrda);
        // Set before beineu, because opening the panel is what places the controls: with the clock
        // shown the slider is at 78 and kopf at 74, without it at 38 and 34.
        settings::state().uhrda = uhrda;
        game::beineu();
        // Halfway between the board's right edge (656) and 765.
        EXPECT_EQ(form->note.bounds(), (ui::Rect{690, 300, 730, 365}));
        // The same centre as note, (680 + 740) / 2 = 710, with 10 pixels more on every side.
        EXPECT_EQ(form->klicker.bounds(), (ui::Rect{680, 290, 740, 375}));
        EXPECT_EQ(form->schieber.top(), uhrda ? 78 : 38);
        EXPECT_EQ(form->kopf.top(), form->schieber.top() - 4);
        EXPECT_EQ(form->nouhr.visible(), !uhrda);
        // Sound effects on, music off.
        EXPECT_TRUE(form->schieber.visible());
        EXPECT_TRUE(form->kopf.visible());
        EXPECT_FALSE(form->note.visible());
    }
}

TEST_F(Lifecycle, StartBeginsAGameWithAFirstRegularStoneAndThreeSwaps) {
    game::beineu();
    game::undlos();
    expectFlags(true, false, false, true);
    EXPECT_TRUE(game::model().gesetzt);
    EXPECT_TRUE(form->ru.visible());
    EXPECT_TRUE(samePixels(form->ru.picture(), ui::Picture::fromResource("GRO")));
    EXPECT_TRUE(form->stein.visible());
    EXPECT_TRUE(board::isRegular(game::model().wert[0]));
    expectSwapFields(*form, "GGN");
    EXPECT_EQ(shownScore(), "00000");
    EXPECT_EQ(shownTime(), "00 00");
    const ui::Point cell = board::zellpunkt(3, 4);
    EXPECT_EQ(form->feld.picture().pixel(cell.x + 25, cell.y + 25), ui::colors::black);
    clickCell(3, 4);
    EXPECT_GT(board::code(3, 4), 0);
    EXPECT_FALSE(form->ru.visible()) << "the first stone hides the START look";
}

TEST_F(Lifecycle, PauseHoldsTheEndlessAnimationsAndResumeReleasesThem) {
    game::beineu();
    game::undlos();
    game::stopp();
    expectFlags(true, true, false, true);
    // Pausing works through enabled(), so starten can let these timers go on; timeraus sets the
    // interval to 0 instead.
    for (ui::Timer* t : {&form->Timer4, &form->Timer6, &form->Timer8}) EXPECT_FALSE(t->enabled());
    game::starten();
    expectFlags(true, false, false, true);
    for (ui::Timer* t : {&form->Timer4, &form->Timer6, &form->Timer8}) EXPECT_TRUE(t->enabled());
}

TEST_F(Lifecycle, TimeOutEndsTheGameAndShowsTheBestList) {
    settings::state().zeit = 10;
    game::beineu();
    game::undlos();
    // zeit counts minutes: 10 * 60 * 1000 = 600000 ms. The run stops one millisecond early to show
    // the game still on, and the next one ends it.
    runFor(600 * 1000 - 1);
    EXPECT_TRUE(game::model().lauf);
    runFor(1);
    EXPECT_TRUE(form->Panel3.visible());
    expectFlags(false, true, false, false);
    EXPECT_EQ(shownTime(), "10 00");
    EXPECT_EQ(form->Timer8.interval(), 0);
    EXPECT_FALSE(form->stein.visible());
    expectSwapFields(*form, "GGR");
}

TEST_F(Lifecycle, TheTimeOutWaitsOneAndAHalfSecondsBeforeTheBestList) {
    settings::state().zeit = 10;
    game::beineu();
    game::undlos();
    bool listDuringWait = true;
    std::uint64_t listShownAt = 0;
    // Watch the list from a timer while the end of the game waits.
    ui::Timer watch;
    watch.setOnTimer([&] {
        // While flag is set the end is being handled; one sight of the list then turns
        // listDuringWait false for good.
        if (game::state().flag) listDuringWait = listDuringWait && !form->Panel3.visible();
        if (form->Panel3.visible() && listShownAt == 0) listShownAt = ui::app().tickCount();
    });
    const std::uint64_t end = ui::app().tickCount() + 600 * 1000;
    runFor(600 * 1000 - 100);
    // The watch starts 100 ms before the end, so it need not tick through ten minutes. The 2000 ms
    // that follow cover those 100, the wait of 1500 and 400 to spare.
    watch.setInterval(10);
    runFor(2000);
    EXPECT_TRUE(listDuringWait);
    EXPECT_GE(listShownAt, end + 1500);
    // The watch looks every 10 ms, so it may see the list up to 10 ms late.
    EXPECT_LE(listShownAt, end + 1510);
}

TEST_F(Lifecycle, EndingWithStartConfirmedShowsTheListAtOnceKeepingTheMinutes) {
    game::beineu();
    game::undlos();
    runFor(125 * 1000);
    EXPECT_EQ(shownTime(), "02 05");
    game::machen(false);
    EXPECT_TRUE(form->Panel3.visible());
    expectFlags(false, true, false, false);
    // 125 seconds show as 02 05; ending through machen(false) keeps the 2 minutes and drops the 5
    // seconds.
    EXPECT_EQ(shownTime(), "02 00");
    // The list of the grade was read into the rows; no game has been stored here.
    for (int place = 1; place <= 10; ++place)
        EXPECT_EQ(form->rowLabel(place).caption(), bestlist::emptyPlaceText(place));
}

TEST_F(Lifecycle, AGameAfterAnotherStartsFromZeroWithThreeSwapsAgain) {
    game::beineu();
    game::undlos();
    // Use all three swaps, so that GGN on every field later proves that a new game gives them
    // back.
    for (int i = 0; i < 3; ++i) click(i == 0 ? form->gg1 : i == 1 ? form->gg2 : form->gg3, 15, 15);
    runFor(30 * 1000);
    game::machen(false);
    EXPECT_EQ(game::model().zur, (std::array<bool, 3>{true, true, true}));
    form->Panel3.hide();
    // The new game starts from the panel as it stands, without beineu, so undlos itself has to
    // bring back score, time and swaps.
    game::undlos();
    expectSwapFields(*form, "GGN");
    EXPECT_EQ(shownScore(), "00000");
    EXPECT_EQ(shownTime(), "00 00");
    EXPECT_EQ(board::code(0, 0), 0);
}

TEST_F(Lifecycle, StoppingAllTimersSetsEveryIntervalToZero) {
    game::beineu();
    game::undlos();
    // Give one timer an interval by hand, so that there is surely one for timeraus to clear.
    form->Timer6.setInterval(750);
    game::timeraus();
    for (ui::Timer* t : {&form->Timer1, &form->Timer2, &form->Timer3, &form->Timer4, &form->Timer5, &form->Timer6,
                         &form->Timer7, &form->Timer8})
        EXPECT_EQ(t->interval(), 0);
}

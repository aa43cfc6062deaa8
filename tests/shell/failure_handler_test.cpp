// The failure handler and its notice: media failures pass silently and decide the run, any other
// stops everything, shows the notice with its texts and buttons and ends the program; later failures
// are dropped. The notice for a too-small screen; its shape, Escape and dragging.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "audio/audio_state.h"
#include "bestlist/bestlist_file.h"
#include "game/game_lifecycle.h"
#include "game_state/game_state.h"
#include "settings/save_notice.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"
#include "shell_scenario.h"

namespace {

class FailureHandler : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        openMenu();
        game::beineu();
        game::undlos();  // a game runs: its timers tick
    }

    // Runs `whileShown` inside the notice's modal loop, if one starts, and records whether it did.
    void onNotice(std::function<void()> whileShown) {
        ui::app().post([this, whileShown = std::move(whileShown)] {
            noticeShown = notice->visible() && notice->modal();
            if (noticeShown) whileShown();
        });
    }

    bool runningGame() const { return form->visible() && form->Timer3.interval() > 0 && !game::state().warten; }

    bool noticeShown = false;
};

TEST_F(FailureHandler, AMediaFailureShowsNothingStopsNothingAndDecidesTheRun) {
    onNotice([this] { notice->close(); });
    shell::abfang(std::runtime_error("MCI: the sequencer is busy"));
    ui::app().processMessages();
    EXPECT_FALSE(noticeShown);
    EXPECT_TRUE(audio::state().offenfehler);
    EXPECT_TRUE(runningGame());

    // The first failure of the run decides: this one is dropped, too.
    onNotice([this] { notice->close(); });
    shell::abfang(std::runtime_error("something else broke"));
    ui::app().processMessages();
    EXPECT_FALSE(noticeShown);
    EXPECT_TRUE(runningGame());
    EXPECT_FALSE(ui::app().terminated());
    EXPECT_EQ(shell::failure().merkfehler, "MCI: the sequencer is busy");
}

TEST_F(FailureHandler, AnUnexpectedFailureStopsTheGameShowsTheNoticeAndEndsTheProgram) {
    for (const char* text : {"mci is only a word here", "vector::at out of range"}) {
        SCOPED_TRACE(text);
        TearDown();
        SetUp();
        onNotice([this, text] {
            EXPECT_FALSE(form->visible());
            EXPECT_EQ(form->Timer3.interval(), 0);
            EXPECT_EQ(form->Timer4.interval(), 0);
            EXPECT_TRUE(notice->info.visible());
            EXPECT_TRUE(notice->fehler.visible());
            EXPECT_EQ(notice->Label1.caption(), "ZELMO");
            EXPECT_EQ(notice->Label2.caption(), "Es ist leider ein unerwarteter Fehler\naufgetreten.");
            EXPECT_EQ(notice->Label3.caption(), "Das Programm wird abgebrochen");
            EXPECT_EQ(shell::failure().merkfehler, text);
            // A second failure while the notice shows is dropped.
            shell::abfang(std::runtime_error("a second failure"));
            EXPECT_EQ(shell::failure().merkfehler, text);
            // The info button keeps the notice open.
            click(*notice, notice->info, 20, 20);
            EXPECT_TRUE(notice->visible());
            press(*notice, notice->fehler, 20, 20);
            EXPECT_EQ(notice->fehler.left(), 366);
            const std::uint64_t before = now();
            release(*notice, notice->fehler, 20, 20);
            EXPECT_GE(now() - before, 100u);
        });
        shell::abfang(std::runtime_error(text));
        EXPECT_TRUE(noticeShown);
        EXPECT_FALSE(notice->visible());
        EXPECT_FALSE(audio::state().offenfehler);
        EXPECT_TRUE(ui::app().terminated());  // the main window closed
    }
}

TEST_F(FailureHandler, AFailureInAnEventHandlerReachesTheHandler) {
    ui::Timer faulty;
    faulty.setOnTimer([this] {
        onNotice([this] { notice->keyUp(ui::key::escape, ui::shiftNone); });
        throw std::logic_error("the board has no such cell");
    });
    faulty.setInterval(5);
    runUntil([] { return ui::app().terminated(); }, 1000);
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(ui::app().terminated());
    EXPECT_EQ(shell::failure().merkfehler, "the board has no such cell");
}

// A best list the disk cannot take ends nothing: the notice names the reason in the game's
// language, its info button the file, and the game goes on once it is closed.
TEST_F(FailureHandler, AListTheGameCannotWriteIsToldAndTheGamePlaysOn) {
    ScratchFolder folder;
    settings::state().datei = folder / "missing" / "zelmrk";
    settings::saveNoticeShown() = shell::showSaveNotice;
    std::string reason, story;
    ui::app().post([&] {
        onNotice([&] {
            reason = notice->Label3.caption();
            story = notice->detail;
            notice->close();
        });
        bestlist::speichern(settings::state().datei);
    });
    runFor(1000);
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(reason, "Datei oder Ordner nicht gefunden.");
    EXPECT_TRUE(story.starts_with("Datei kann nicht geschrieben werden: " + settings::state().datei.string() +
                                  ": Datei oder Ordner nicht gefunden. Die Liste bleibt erhalten"))
        << story;
    EXPECT_FALSE(ui::app().terminated());
    EXPECT_FALSE(shell::failure().falsch) << "no unexpected failure";
    EXPECT_TRUE(runningGame());
}

TEST_F(FailureHandler, NothingIsReportedOnceShutdownHasBegun) {
    audio::state().nichtmehr = true;
    onNotice([this] { notice->close(); });
    shell::abfang(std::runtime_error("failure while ending"));
    ui::app().processMessages();
    EXPECT_FALSE(noticeShown);
    EXPECT_FALSE(shell::failure().falsch);
}

TEST_F(ShellScenario, TheNoticeForASmallScreenHasNoInfoButtonAndARoundedPlate) {
    EXPECT_EQ(notice->width(), 422);
    EXPECT_EQ(notice->height(), 231);
    EXPECT_EQ(notice->left(), (1000 - 422) / 2);
    EXPECT_EQ(notice->top(), (720 - 231) / 2);
    EXPECT_TRUE(notice->alwaysOnTop);
    EXPECT_FALSE(notice->info.visible());
    EXPECT_EQ(notice->Label2.caption(), "Die Bildschirmauflösung muss\nmindestens 1000 x 720 betragen.");
    EXPECT_EQ(notice->Label3.caption(), "Das Programm wird abgebrochen");
    EXPECT_EQ((ui::Point{notice->fehler.left(), notice->fehler.top()}), (ui::Point{365, 17}));
    EXPECT_EQ((ui::Point{notice->info.left(), notice->info.top()}), (ui::Point{17, 17}));
    EXPECT_EQ((ui::Point{notice->Label2.left(), notice->Label2.top()}), (ui::Point{51, 85}));
    EXPECT_EQ((ui::Point{notice->Label3.left(), notice->Label3.top()}), (ui::Point{51, 155}));
    EXPECT_EQ(notice->Label1.left(), (422 - notice->Label1.width()) / 2);
    EXPECT_EQ(notice->Label1.top(), 30);
    // The yellow is cut away: the plate's corners are yellow, its middle is not.
    ASSERT_TRUE(notice->colorKey);
    EXPECT_EQ(*notice->colorKey, ui::colors::yellow);
    const ui::Picture& shown = notice->render();
    for (ui::Point corner : {ui::Point{0, 0}, ui::Point{421, 0}, ui::Point{0, 230}, ui::Point{421, 230}})
        EXPECT_EQ(shown.pixel(corner.x, corner.y), ui::colors::yellow);
    EXPECT_NE(shown.pixel(211, 200), ui::colors::yellow);
    // The buttons' discs keep none of the key colour.
    for (ui::Point p : {ui::Point{385, 37}, ui::Point{37, 37}}) EXPECT_NE(shown.pixel(p.x, p.y), ui::colors::yellow);
}

TEST_F(ShellScenario, TheNoticeClosesWithEscapeAndIsDraggedByItsPlate) {
    ui::app().post([this] {
        press(*notice, notice->schild, 200, 200, ui::MouseButton::right);
        EXPECT_FALSE(notice->dragging());
        release(*notice, notice->schild, 200, 200, ui::MouseButton::right);
        press(*notice, notice->Label3, 5, 5);
        EXPECT_TRUE(notice->dragging());
        notice->mouseMove(ui::shiftLeft, 40, 50);
        notice->mouseUp(ui::MouseButton::left, ui::shiftNone, 40, 50);
        notice->keyUp(ui::key::escape, ui::shiftNone);
    });
    const ui::Point before{notice->left(), notice->top()};
    notice->showModal();
    EXPECT_FALSE(notice->visible());
    EXPECT_NE((ui::Point{notice->left(), notice->top()}), before);
}

}  // namespace

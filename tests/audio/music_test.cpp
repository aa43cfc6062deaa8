// The background music: the cycle of the five tracks, stopping, skipping with the note, the
// restore, the switch `musik`, and a machine without audio. The players get short WAVE tracks
// made here, so a track's end comes quickly; time runs for real because the audio output does.
#include "audio/music.h"

#include <gtest/gtest.h>

#include "audio_device/media_error.h"
#include "music_scenario.h"
#include "resources/resources.h"

namespace {

using namespace audio_test;
using audio::player;

using Music = MusicScenario;

TEST_F(Music, EachPlayerPlaysItsTrackFromTheProgramInTheOrderOfTheCycle) {
    const char* tracks[] = {"MI1", "MI4", "MI3", "MI2", "MI5"};
    for (int n = 1; n <= 5; ++n) {
        const auto resource = resources::find(resources::Kind::data, tracks[n - 1]);
        EXPECT_EQ(player(n).trackName, tracks[n - 1]) << "mp" << n;
        EXPECT_EQ(player(n).track.data(), resource.data()) << "mp" << n << " plays the program's own bytes";
        EXPECT_EQ(player(n).track.size(), resource.size()) << "mp" << n;
    }
}

TEST_F(Music, AfterATrackEndsTheNextPlayerFollowsAndAfterTheFifthTheFirst) {
    tracksOf(150);
    startAt(4);
    EXPECT_EQ(playersStarted(4), (std::vector<int>{4, 5, 1, 2}));
    EXPECT_TRUE(form->note.visible());
    EXPECT_EQ(audio::state().mpmerk, &player(audio::state().melodie));
}

TEST_F(Music, MusikausStopsWithoutStartingTheNextTrack) {
    tracksOf(3000);
    startAt(2);
    runFor(100);
    audio::musikaus();
    EXPECT_EQ(playingNow(), 0);
    runFor(400);  // the stop's notice arrives and is ignored
    EXPECT_EQ(playingNow(), 0);
    EXPECT_TRUE(audio::state().anhalten);
    EXPECT_EQ(audio::state().mpmerk, &player(2));
    EXPECT_EQ(audio::state().melodie, 2);
}

TEST_F(Music, AClickOnTheNoteSkipsToTheNextTrackAndTheNoteComesBack) {
    tracksOf(3000);
    startAt(5);
    form->note.show();
    runFor(100);
    for (ui::Image* target : {&form->note, &form->klicker}) {
        const int before = audio::state().melodie;
        press(*target, 2, 2);
        release(*target, 2, 2);
        EXPECT_FALSE(form->note.visible());
        EXPECT_TRUE(runUntil([&] { return form->note.visible(); }, 2000));
        EXPECT_EQ(playingNow(), before % 5 + 1);
    }
}

TEST_F(Music, AClickWhereNoNoteIsShownDoesNothing) {
    tracksOf(3000);
    startAt(1);
    form->note.hide();
    press(form->klicker, 2, 2);
    runFor(300);
    EXPECT_EQ(playingNow(), 1);
}

TEST_F(Music, WithMusikOffNoPlayerStartsAndTheCycleStandsStill) {
    tracksOf(150);
    settings::state().musik = false;
    audio::startMusic();
    EXPECT_FALSE(audio::state().anhalten);
    audio::umschalten();
    runFor(300);
    EXPECT_EQ(playingNow(), 0);
    EXPECT_EQ(audio::state().melodie, 0);
    EXPECT_EQ(audio::state().mpmerk, nullptr);
}

TEST_F(Music, ARestorePlaysTheStoppedTrackAgainFromItsStart) {
    tracksOf(3000);
    audio::resumeMusic();  // nothing played yet in this run: nothing plays
    EXPECT_EQ(playingNow(), 0);
    startAt(3);
    runFor(100);
    audio::musikaus();
    runFor(200);
    audio::resumeMusic();
    EXPECT_EQ(playingNow(), 3);
    EXPECT_FALSE(audio::state().anhalten);
    runFor(200);
    EXPECT_EQ(playingNow(), 3);
}

TEST_F(Music, DuringShutdownATrackEndStartsNoOther) {
    tracksOf(150);
    startAt(1);
    audio::state().nichtmehr = true;
    runFor(600);
    EXPECT_EQ(playingNow(), 0);
    EXPECT_EQ(audio::state().melodie, 1);
}

TEST_F(Music, WithoutAnAudioDeviceTheGameStartsSilentAndTheMusicCountsAsFailed) {
    useDriver("no-such-driver");
    EXPECT_NO_THROW(tracksOf(100));  // the players look at their files only

    audio::state().offenfehler = false;  // the play panel opens
    EXPECT_NO_THROW(audio::startMusic());
    EXPECT_TRUE(audio::state().offenfehler);
    EXPECT_NO_THROW(audio::musikaus());
    EXPECT_NO_THROW(audio::resumeMusic());
}

TEST_F(Music, ATrackThatFailsLaterReachesTheFailureHandlerAsAMediaFailure) {
    tracksOf(150);
    std::string failure;
    ui::app().onException = [&](const std::exception& e) { failure = e.what(); };
    startAt(1);
    player(2).track = player(2).track.first(12);  // the next one in the cycle is broken
    EXPECT_TRUE(runUntil([&] { return !failure.empty(); }, 3000));
    EXPECT_NE(failure.find("MCI"), std::string::npos) << failure;
    EXPECT_EQ(playingNow(), 0);
}

TEST_F(Music, ATrackThatCannotBeOpenedOnAWorkingDeviceIsAMediaFailureOfTheStart) {
    player(1).track = {};  // no track
    try {
        audio::openPlayer(player(1));
        FAIL() << "opened a broken track";
    } catch (const audio::MediaError& e) {
        EXPECT_NE(std::string(e.what()).find("MCI"), std::string::npos);
    }
    EXPECT_FALSE(audio::state().offenfehler);
}

}  // namespace

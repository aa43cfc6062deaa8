// The media player: a track played to its end or stopped ends its play request with exactly one
// notice on the UI thread, and the players share the one music stream.
#include "audio_device/music_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <thread>
#include <vector>

#include "audio_device.h"
#include "audio_device/media_error.h"
#include "media_files.h"

namespace {

using namespace audio_test;
using audio::MediaPlayer;

class Player : public AudioDevice {
protected:
    void TearDown() override {
        players.clear();  // before the device closes
        AudioDevice::TearDown();
    }
    // A player of a track of these bytes, counting its notices and where they arrive.
    MediaPlayer& player(const std::string& name, const Bytes& bytes) {
        auto& p = *players.emplace_back(std::make_unique<MediaPlayer>());
        p.track = *tracks.emplace_back(std::make_unique<Bytes>(bytes));
        p.trackName = name;
        p.onNotify = [this](MediaPlayer& sender) {
            notices.push_back(&sender);
            onUiThread = onUiThread && std::this_thread::get_id() == uiThread;
        };
        p.open();
        return p;
    }
    int noticesOf(const MediaPlayer& p) const {
        return static_cast<int>(std::count(notices.begin(), notices.end(), &p));
    }

    std::vector<std::unique_ptr<Bytes>> tracks;  // the players' tracks, for as long as they play
    std::vector<std::unique_ptr<MediaPlayer>> players;
    std::vector<MediaPlayer*> notices;
    std::thread::id uiThread = std::this_thread::get_id();
    bool onUiThread = true;
};

TEST_F(Player, ATrackPlayedToItsEndGivesOneNoticeOnTheUiThread) {
    struct Case {
        const char* file;
        Bytes bytes;
    };
    const Case cases[] = {{"short.mid", midi(2, 150)}, {"one note.mid", midi(1, 300)}};
    for (const Case& c : cases) {
        notices.clear();
        MediaPlayer& p = player(c.file, c.bytes);
        p.play();
        EXPECT_TRUE(p.playing()) << c.file;
        EXPECT_TRUE(runUntil([&] { return !notices.empty(); }, 8000)) << c.file;
        runFor(300);  // nothing more follows
        EXPECT_EQ(noticesOf(p), 1) << c.file;
        EXPECT_EQ(notices.size(), 1u) << c.file;
        EXPECT_FALSE(p.playing()) << c.file;
    }
    EXPECT_TRUE(onUiThread);
}

// Heard through the disk driver: the notice follows once the last notes have died away under
// -50 dBFS, not seconds of silence later, and not while they still ring.
TEST_F(Player, ATrackEndsOnceItsLastNotesHaveDiedAway) {
    useDriver("disk");
    MediaPlayer& p = player("short.mid", midi(4, 250));
    p.play();
    ASSERT_TRUE(runUntil([&] { return !notices.empty(); }, 8000));
    const std::size_t atNotice = std::filesystem::file_size(recordingPath()) / 4;
    players.clear();
    audio::mixer::close();
    const auto [first, last] = Recording::read(recordingPath()).audible(0.0032);
    EXPECT_GT(Recording::ms(last - first), 1000) << "the track was heard";
    EXPECT_LT(last, atNotice);
    EXPECT_LT(Recording::ms(atNotice - last), 1000);
}

// A skip fades the track out over half a second; its notice follows once it is silent.
TEST_F(Player, AFadedTrackFallsSilentOverHalfASecondAndThenGivesItsNotice) {
    useDriver("disk");
    MediaPlayer& p = player("long.mid", midi(40, 250));
    p.play();
    runFor(1500);
    const std::size_t atFade = std::filesystem::file_size(recordingPath()) / 4;
    p.fadeOut(500);
    EXPECT_TRUE(notices.empty());
    ASSERT_TRUE(runUntil([&] { return !notices.empty(); }, 3000));
    EXPECT_EQ(noticesOf(p), 1);
    EXPECT_FALSE(p.playing());
    players.clear();
    audio::mixer::close();
    const Recording out = Recording::read(recordingPath());
    const std::size_t tenth = 4410;
    // The buffers already written when the fade began still play at full level.
    EXPECT_GT(out.rms(0, atFade, atFade + tenth), 2 * out.rms(0, atFade + 4 * tenth, atFade + 5 * tenth));
    const auto [first, last] = out.audible();
    EXPECT_GT(Recording::ms(last - atFade), 250);
    EXPECT_LT(Recording::ms(last - atFade), 900);
}

TEST_F(Player, StoppingATrackGivesOneNoticeAfterTheStop) {
    MediaPlayer& p = player("long.mid", midi(20, 250));
    p.play();
    runFor(100);
    p.stop();
    EXPECT_FALSE(p.playing());
    EXPECT_TRUE(notices.empty()) << "the notice comes through the event loop, not inside stop";
    runFor(300);
    EXPECT_EQ(noticesOf(p), 1);
    p.stop();  // stopping a stopped player asks nothing more
    runFor(100);
    EXPECT_EQ(noticesOf(p), 1);
    EXPECT_TRUE(onUiThread);
}

TEST_F(Player, EveryPlayRequestGetsItsOwnNotice) {
    MediaPlayer& p = player("long.mid", midi(20, 250));
    for (int round = 1; round <= 3; ++round) {
        p.rewind();
        p.play();
        p.play();  // asked again while playing: still one request
        runFor(50);
        p.stop();
        runFor(100);
        EXPECT_EQ(noticesOf(p), round);
    }
}

TEST_F(Player, APlayerThatStartsTakesTheStreamFromTheOneThatPlays) {
    MediaPlayer& first = player("a.mid", midi(20, 250));
    MediaPlayer& second = player("b.mid", midi(20, 250));
    first.play();
    runFor(50);
    second.play();
    EXPECT_FALSE(first.playing());
    EXPECT_TRUE(second.playing());
    runFor(200);
    EXPECT_EQ(noticesOf(first), 1);
    EXPECT_EQ(noticesOf(second), 0);
    first.stop();  // no longer on the stream: the other track goes on
    EXPECT_TRUE(second.playing());
    second.stop();
    runFor(200);
    EXPECT_EQ(noticesOf(first), 1);
    EXPECT_EQ(noticesOf(second), 1);
}

TEST_F(Player, ANoticeMayStartTheNextTrack) {
    MediaPlayer& first = player("a.mid", midi(1, 150));
    MediaPlayer& second = player("b.mid", midi(20, 250));
    first.onNotify = [&](MediaPlayer& sender) {
        notices.push_back(&sender);
        second.play();
        sender.stop();  // no longer on the stream: must not stop the next track
        sender.rewind();
    };
    first.play();
    EXPECT_TRUE(runUntil([&] { return second.playing(); }, 8000));
    runFor(200);
    EXPECT_TRUE(second.playing());
    EXPECT_EQ(noticesOf(first), 1);
}

// Heard through the disk driver: a track of one second of organ, then silence, stopped after 600 ms
// and played again: all of its second follows once more.
TEST_F(Player, AStoppedAndRewoundTrackPlaysAgainFromItsStart) {
    const Bytes toneThenSilence = midi(4, 250, organ, 1500);
    useDriver("disk");
    MediaPlayer& p = player("tone.mid", toneThenSilence);
    p.play();
    runFor(600);
    p.stop();
    p.rewind();
    p.play();
    runFor(1300);
    p.stop();
    players.clear();
    audio::mixer::close();
    EXPECT_NEAR(Recording::read(recordingPath()).audibleMs(), 600 + 1000, 250);  // resumed, it would be 1000
}

// The game's tracks are all standard MIDI files: a track of any other format is no track.
TEST_F(Player, AMissingOrNonMidiTrackOrAPlayerNotOpenFailsAsAMediaFailure) {
    const Bytes wave300 = wave(300);
    for (const std::span<const std::uint8_t> track : {std::span<const std::uint8_t>(), std::span(wave300)}) {
        MediaPlayer p;
        p.trackName = track.empty() ? "missing" : "a.wav";
        p.track = track;
        try {
            p.open();
            FAIL() << "opened a player of " << p.trackName;
        } catch (const audio::MediaError& e) {
            EXPECT_NE(std::string(e.what()).find("MCI"), std::string::npos);
        }
        EXPECT_FALSE(p.isOpen());
        EXPECT_THROW(p.play(), audio::MediaError);
        EXPECT_FALSE(p.playing());
    }
    EXPECT_FALSE(audio::mixer::isOpen());
}

TEST_F(Player, OpeningLooksAtTheTrackOnlyAndAMachineWithoutAudioFailsAtPlay) {
    useDriver("no-such-driver");
    MediaPlayer p;
    const Bytes track = midi(1, 100);
    p.track = track;
    EXPECT_NO_THROW(p.open());
    EXPECT_TRUE(p.isOpen());
    EXPECT_FALSE(audio::mixer::isOpen());
    EXPECT_THROW(p.play(), audio::MediaError);
    EXPECT_FALSE(p.playing());
}

}  // namespace

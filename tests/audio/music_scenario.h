#pragma once
// The main window with music switched on and five players of short MIDI tracks made here, so a
// track's end comes quickly. Time runs for real because the audio output does.
#include <string>
#include <vector>

#include "audio/audio_state.h"
#include "audio/music.h"
#include "audio/tracks.h"
#include "audio_scenario.h"
#include "media_files.h"
#include "platform/random.h"
#include "settings/settings.h"

namespace audio_test {

using audio::player;

class MusicScenario : public AudioScenario {
protected:
    void SetUp() override {
        AudioScenario::SetUp();
        settings::state().musik = true;
        audio::assignTracks();
    }
    // Every player gets a track of one organ note `ms` long and is opened as at start-up.
    void tracksOf(int ms) {
        for (int n = 1; n <= 5; ++n) {
            tracks[n - 1] = midi(1, ms, organ);
            player(n).track = tracks[n - 1];
            player(n).trackName = "track" + std::to_string(n) + ".mid";
            audio::openPlayer(player(n));
        }
    }
    Bytes tracks[5];  // the players' tracks
    // The number of the player that plays now, 0 for none.
    static int playingNow() {
        for (int n = 1; n <= 5; ++n)
            if (player(n).playing()) return n;
        return 0;
    }
    // The numbers of the players that start one after the other, `count` of them, watching for a while.
    std::vector<int> playersStarted(int count) {
        std::vector<int> seen;
        runUntil(
            [&] {
                const int now = playingNow();
                if (now != 0 && (seen.empty() || seen.back() != now)) seen.push_back(now);
                return static_cast<int>(seen.size()) >= count;
            },
            5000);
        return seen;
    }
    // A start whose random choice is player `n`.
    void startAt(int n) {
        for (std::uint32_t seed = 1;; ++seed) {
            platform::RandSeed(seed);
            if (platform::Random(5) + 1 == n) {
                platform::RandSeed(seed);
                break;
            }
        }
        audio::startMusic();
        ASSERT_EQ(audio::state().melodie, n);
    }
};

}  // namespace audio_test

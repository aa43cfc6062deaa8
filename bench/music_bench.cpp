// What a change of track costs the game's thread: the next track's messages are read, and the part
// of the soundfont its notes sound, before it takes the stream over.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "audio_device/mixer.h"
#include "audio_device/music_player.h"
#include "resources/resources.h"

namespace {

// Two of the game's tracks taking turns on the stream, on SDL's dummy audio driver.
void TrackChange(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::MediaPlayer first, second;
    first.track = resources::find(resources::Kind::data, "MI1");
    second.track = resources::find(resources::Kind::data, "MI4");
    first.open();
    second.open();
    first.play();  // the device opens
    bool turn = false;
    for (auto _ : state) {
        (turn ? first : second).play();
        turn = !turn;
    }
    first.stop();
    second.stop();
    audio::mixer::close();
}
BENCHMARK(TrackChange)->Unit(benchmark::kMicrosecond);

}  // namespace

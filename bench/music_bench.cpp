// What a change of track costs the game's thread: the next track starts on the synthesiser that
// the first one made, with the soundfont already loaded.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "audio_device/mixer.h"
#include "audio_device/music_player.h"
#include "platform/paths.h"
#include "resources/resources.h"

namespace {

void writeTrack(const std::filesystem::path& file, const char* resource) {
    const auto bytes = resources::find(resources::Kind::data, resource);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Two of the game's tracks taking turns on the stream, on SDL's dummy audio driver.
void TrackChange(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::MediaPlayer first, second;
    first.fileName = platform::tempFolder() / "m1.mid";
    second.fileName = platform::tempFolder() / "m4.mid";
    writeTrack(first.fileName, "MI1");
    writeTrack(second.fileName, "MI4");
    first.open();
    second.open();
    first.play();  // the device opens and the synthesiser loads the soundfont
    bool turn = false;
    for (auto _ : state) {
        (turn ? first : second).play();
        turn = !turn;
    }
    first.stop();
    second.stop();
    audio::mixer::close();
    platform::removeTempFolder();
}
BENCHMARK(TrackChange)->Unit(benchmark::kMicrosecond);

}  // namespace

// Renders a MIDI file through the game's own synthesiser, as fast as it goes, to a WAVE file at the
// music's full level: to listen to a track as the game plays it, to measure its loudness, and to see
// what the synthesiser costs (the processor time it prints against the track's length).
//   build/bench/zelmo_render_track assets/music/MI1.mid mi1.wav [soundfont]
// Without a soundfont it takes the one the game takes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio_device/media_error.h"
#include "audio_device/mixer.h"
#include "audio_device/song_player.h"

namespace {

constexpr int rate = 44100;
constexpr int frames = 1024;  // a buffer of the audio thread
// The game's gain at the mixer's full level.
constexpr float fullLevel = 1.2f;

void put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
}

void writeHeader(std::ofstream& out, std::uint32_t dataBytes) {
    out.seekp(0);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);  // stereo
    put(out, rate, 4);
    put(out, rate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TRACK.mid OUT.wav [SOUNDFONT]\n", argv[0]);
        return 2;
    }
    const std::string font = argc > 3 ? argv[3] : audio::mixer::soundFont();  // the game's own choice
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> track((std::istreambuf_iterator<char>(in)), {});
    try {
        const auto started = std::chrono::steady_clock::now();
        audio::synth::SongPlayer song(track, font, rate);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        writeHeader(out, 0);
        std::vector<std::int16_t> buffer(2 * frames);
        std::uint32_t written = 0;
        // To the end of the events and of the last voice, and half a second of the reverb's tail.
        int tail = rate / 2 / frames;
        while (!song.eventsDone() || !song.silent() || tail-- > 0) {
            song.render(buffer.data(), frames, fullLevel);
            out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size() * 2));
            written += static_cast<std::uint32_t>(buffer.size() * 2);
        }
        writeHeader(out, written);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double length = written / 4.0 / rate;
        std::printf("%.1f s of music in %.2f s (%.1f %% of one core), %zu bytes of samples read\n", length, seconds,
                    100 * seconds / length, song.sampleBytes());
    } catch (const audio::MediaError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

#pragma once
// Sounds and tracks made in the test itself, so the tests need none of the game's asset files, and
// a reader of what the audio output wrote.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace audio_test {

using Bytes = std::vector<std::uint8_t>;

inline void putLE(Bytes& b, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void putBE(Bytes& b, std::uint32_t v, int width) {
    for (int i = width - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Byte by byte: GCC 12 at -O2 misreads a range insert into an empty vector as an overflow.
inline void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A mono 16-bit PCM WAVE file: a sine of `hz` at `amplitude` (0..1) for `ms` milliseconds.
inline Bytes wave(int ms, double hz = 440, double amplitude = 0.5, std::uint32_t rate = 11025) {
    const std::uint32_t frames = rate * static_cast<std::uint32_t>(ms) / 1000;
    Bytes b;
    putTag(b, "RIFF");
    putLE(b, 36 + frames * 2, 4);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    putLE(b, 16, 4);
    putLE(b, 1, 2);  // PCM
    putLE(b, 1, 2);  // mono
    putLE(b, rate, 4);
    putLE(b, rate * 2, 4);  // bytes per second
    putLE(b, 2, 2);         // block align
    putLE(b, 16, 2);
    putTag(b, "data");
    putLE(b, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = amplitude * std::sin(2 * M_PI * hz * i / rate);
        putLE(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
    }
    return b;
}

// A format-0 file of one track made of `events`, each with the delta time before it; the end of the
// track follows them.
inline Bytes midiFile(Bytes events) {
    events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes b;
    putTag(b, "MThd");
    putBE(b, 6, 4);
    putBE(b, 0, 2);
    putBE(b, 1, 2);
    putBE(b, 480, 2);
    putTag(b, "MTrk");
    putBE(b, static_cast<std::uint32_t>(events.size()), 4);
    b.insert(b.end(), events.begin(), events.end());
    return b;
}

// General MIDI's drawbar organ: it sounds at one level while a key is held and falls silent at once
// when it is let go, so a track of it lasts as long as its notes.
constexpr std::uint8_t organ = 16;

// A standard MIDI file (format 0, 480 ticks per quarter at 120 beats per minute, so 1 ms is ~1 tick):
// one note after another of the General MIDI `program` (0: the piano), each `noteMs` long, `notes`
// of them, and then `restMs` of silence before the track ends.
inline Bytes midi(int notes, int noteMs, std::uint8_t program = 0, int restMs = 0) {
    Bytes track;
    const auto delta = [&track](std::uint32_t ticks) {
        // variable-length quantity
        std::uint8_t parts[4];
        int n = 0;
        do {
            parts[n++] = ticks & 0x7F;
            ticks >>= 7;
        } while (ticks);
        for (int i = n - 1; i >= 0; --i) track.push_back(static_cast<std::uint8_t>(parts[i] | (i ? 0x80 : 0)));
    };
    delta(0);
    track.insert(track.end(), {0xC0, program});
    const std::uint32_t ticks = static_cast<std::uint32_t>(noteMs) * 480 / 500;
    for (int i = 0; i < notes; ++i) {
        const std::uint8_t key = static_cast<std::uint8_t>(60 + (i % 12));
        delta(0);
        track.insert(track.end(), {0x90, key, 100});
        delta(ticks);
        track.insert(track.end(), {0x80, key, 0});
    }
    if (restMs > 0) {
        delta(static_cast<std::uint32_t>(restMs) * 480 / 500);
        track.insert(track.end(), {0xFF, 0x01, 0x00});  // an empty text: the rest ends on it
    }
    return midiFile(track);
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the disk audio driver wrote: 44100 Hz, signed 16 bit, stereo, interleaved.
struct Recording {
    std::vector<std::int16_t> samples;

    static Recording read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string raw{std::istreambuf_iterator<char>(in), {}};
        Recording r;
        r.samples.resize(raw.size() / 2);
        for (std::size_t i = 0; i < r.samples.size(); ++i)
            r.samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[2 * i]) |
                                                     static_cast<std::uint8_t>(raw[2 * i + 1]) << 8);
        return r;
    }
    std::size_t frames() const { return samples.size() / 2; }
    static double ms(std::size_t frame) { return static_cast<double>(frame) * 1000.0 / 44100.0; }

    // Root mean square of one channel (0 left, 1 right) over frames [from, to), as a share of full scale.
    double rms(int channel, std::size_t from = 0, std::size_t to = SIZE_MAX) const {
        to = std::min(to, frames());
        if (from >= to) return 0;
        double sum = 0;
        for (std::size_t f = from; f < to; ++f) {
            const double s = samples[2 * f + static_cast<std::size_t>(channel)] / 32768.0;
            sum += s * s;
        }
        return std::sqrt(sum / static_cast<double>(to - from));
    }
    // Milliseconds of the recording, in 10 ms steps, whose loudness on either channel exceeds `threshold`.
    double audibleMs(double threshold = 0.02) const {
        constexpr std::size_t step = 441;
        int loud = 0;
        for (std::size_t f = 0; f + step <= frames(); f += step)
            if (std::max(rms(0, f, f + step), rms(1, f, f + step)) > threshold) ++loud;
        return loud * 10.0;
    }
    // The largest change from one sample to the next on either channel, as a share of full scale:
    // a sound broken off in the middle jumps by as much as it was loud.
    double largestStep(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
        to = std::min(to, frames());
        int largest = 0;
        for (std::size_t f = std::max<std::size_t>(from, 1); f < to; ++f)
            for (std::size_t c = 0; c < 2; ++c)
                largest = std::max(largest, std::abs(samples[2 * f + c] - samples[2 * f + c - 2]));
        return largest / 32768.0;
    }
    // The first and one past the last frame louder than `threshold` on either channel; {0, 0} for silence.
    std::pair<std::size_t, std::size_t> audible(double threshold = 0.01) const {
        const int limit = static_cast<int>(threshold * 32768);
        std::size_t first = SIZE_MAX, last = 0;
        for (std::size_t f = 0; f < frames(); ++f)
            if (std::abs(samples[2 * f]) > limit || std::abs(samples[2 * f + 1]) > limit) {
                first = std::min(first, f);
                last = f + 1;
            }
        return first == SIZE_MAX ? std::pair<std::size_t, std::size_t>{0, 0} : std::pair{first, last};
    }
};

}  // namespace audio_test

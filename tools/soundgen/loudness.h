#pragma once
// Loudness as heard, after ITU-R BS.1770: the signal is K-weighted (a high shelf of +4 dB above
// about 1.7 kHz for the head, and a high-pass at 38 Hz for what the ear hardly takes in) and its
// mean square taken over 400 ms. The game's effects are mostly shorter than the gating blocks of
// the integrated measure, so they are judged by the maximum of this momentary loudness; a window
// may reach past either end of a sound, where it counts silence. Also the spectral measures the
// effects are checked by.
#include <cstddef>
#include <span>
#include <vector>

namespace soundgen::loudness {

// A recording: `channels` interleaved channels in the range -1 .. 1.
struct Signal {
    double rate;
    int channels;
    std::vector<double> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// The momentary loudness of each window position, advanced by 10 ms, in LUFS; every channel counts
// with weight 1, as the front channels do.
std::vector<double> momentary(const Signal& signal);
// What a mono sound gains when it is played on both speakers at once, as the game plays its effects.
inline constexpr double kBothSpeakers = 3.0103;
// Their maximum; -infinity for silence.
double momentaryMax(const Signal& signal);

// The share of the signal's energy (all channels) in the band from `low` to `high` Hz.
double energyShare(const Signal& signal, double low, double high);

// Seconds from the last frame whose level reaches `decibels` below full scale to the end.
double silenceAtEnd(const Signal& signal, double decibels);

}  // namespace soundgen::loudness

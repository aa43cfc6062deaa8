#pragma once
// The building blocks of the effects: oscillators, noise, filters, envelopes and the final
// clean-up that leaves every sound free of DC, clicks and clipping.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// A mono signal in the range -1 .. 1 at a known sample rate.
struct Sound {
    double rate;
    std::vector<double> samples;

    Sound(double sampleRate, std::size_t count) : rate(sampleRate), samples(count, 0.0) {}
    std::size_t size() const { return samples.size(); }
    double seconds(std::size_t index) const { return static_cast<double>(index) / rate; }
    std::size_t index(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
};

// Deterministic white noise, so that every run writes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    double next();  // uniform in -1 .. 1

private:
    std::uint32_t state_;
};

// A second-order filter section after the well-known audio cookbook formulas.
class Biquad {
public:
    static Biquad lowpass(double rate, double cutoff, double q);
    static Biquad highpass(double rate, double cutoff, double q);
    static Biquad bandpass(double rate, double centre, double q);  // peak gain 1
    double process(double x);
    // Takes over another filter's response and keeps its own state, so that a filter can sweep
    // without clicks.
    void retune(const Biquad& response);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A sine oscillator whose frequency may change from sample to sample without jumps in phase.
class Oscillator {
public:
    explicit Oscillator(double rate, double phase = 0.0) : rate_(rate), phase_(phase) {}
    double sine(double frequency);
    // A band-limited sawtooth: only the harmonics below the Nyquist frequency.
    double saw(double frequency);
    double phase() const { return phase_; }

private:
    void advance(double frequency);
    double rate_;
    double phase_;  // in cycles, 0 .. 1
};

// Envelope shapes over time t in seconds.
double decay(double t, double tau);                  // exp(-t / tau) for t >= 0, else 0
double strike(double t, double attack, double tau);  // a short linear rise, then decay
double smoothStep(double x);                         // 0 .. 1 with zero slope at both ends

// Adds a struck, inharmonic tone (a bell, a bar, a gong) starting at time `start`: partial k rings
// at fundamental × ratios[k] with amplitude amps[k] and decay time taus[k]; partials at or above
// 0.45 × rate are left out to keep the tone free of aliasing.
struct Partial {
    double ratio;
    double amplitude;
    double tau;
};
void addStruck(Sound& sound, double start, double fundamental, double gain, const std::vector<Partial>& partials,
               double attack = 0.001);

// How loud a sound is as heard: the maximum of its BS.1770 momentary loudness, in LUFS.
double loudnessOf(const Sound& sound);

// No sample of an effect rises above this ceiling (-2.5 dBFS), which leaves room for the music
// playing under it.
inline constexpr double kCeiling = 0.7499;

// Removes DC and fades the ends in and out (fadeIn / fadeOut seconds, raised cosine).
void finish(Sound& sound, double fadeIn, double fadeOut);

// Brings a finished sound to a loudness as heard (LUFS). Transients that would rise above the
// ceiling are rounded off by a soft knee rather than cut, so nothing clips; the knee takes a little
// off the loudness of a spiky sound, so the gain is found again through it.
void bringTo(Sound& sound, double lufs);

}  // namespace soundgen

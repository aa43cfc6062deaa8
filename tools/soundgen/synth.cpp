/*
 * Produces mono signals sample by sample and prepares them for output. Noise, filters and
 * oscillators keep state that each sample call moves on, so the order and number of calls shape
 * the result, while the envelopes depend only on their arguments. addStruck mixes decaying sines
 * into an existing Sound. At the end finish fades the buffer and removes its offset, then bringTo
 * measures it and searches for the gain that reaches the wanted loudness through the soft limiter.
 */
#include "synth.h"

#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {
constexpr double twoPi = 2.0 * std::numbers::pi;
}

double Noise::next() {
    // xorshift32: fast, deterministic and white enough for sound design.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The constructor sets the lowest bit of the seed because xorshift maps zero to itself; a
    // nonzero state stays nonzero, so the result lies strictly between -1 and 1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

// A constant input passes with gain 1. With cutoff at rate / 4 and q 0.5, c is 0 and alpha is 1,
// so the stored b values are 0.25, 0.5, 0.25 and both a values are 0.
Biquad Biquad::lowpass(double rate, double cutoff, double q) {
    const double w = twoPi * cutoff / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highpass(double rate, double cutoff, double q) {
    const double w = twoPi * cutoff / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandpass(double rate, double centre, double q) {
    const double w = twoPi * centre / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

void Biquad::retune(const Biquad& response) {
    b0_ = response.b0_;
    b1_ = response.b1_;
    b2_ = response.b2_;
    a1_ = response.a1_;
    a2_ = response.a2_;
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values move first; otherwise x1_ and y1_ would be overwritten before being handed
    // on.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Oscillator::advance(double frequency) {
    phase_ += frequency / rate_;
    phase_ -= std::floor(phase_);
}

double Oscillator::sine(double frequency) {
    const double value = std::sin(twoPi * phase_);
    advance(frequency);
    return value;
}

double Oscillator::saw(double frequency) {
    double value = 0.0;
    // At rate 44100 and frequency 1000 this gives 19 harmonics. The frequency must be above zero;
    // the fundamental stays in however high it is.
    const int harmonics = std::max(1, static_cast<int>(0.45 * rate_ / frequency));
    for (int k = 1; k <= harmonics; ++k) value += std::sin(twoPi * k * phase_) / k;
    advance(frequency);
    return value * 2.0 / std::numbers::pi;
}

double decay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }

double strike(double t, double attack, double tau) {
    if (t < 0) return 0.0;
    if (t < attack) return t / attack;
    return decay(t - attack, tau);
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void addStruck(Sound& sound, double start, double fundamental, double gain, const std::vector<Partial>& partials,
               double attack) {
    const std::size_t first = sound.index(start);
    for (const Partial& partial : partials) {
        const double frequency = fundamental * partial.ratio;
        if (frequency >= 0.45 * sound.rate) continue;
        for (std::size_t i = first; i < sound.size(); ++i) {
            // Time counts from the first sample written, so each partial starts at phase zero, and
            // += lets strikes overlap.
            const double t = sound.seconds(i - first);
            sound.samples[i] +=
                gain * partial.amplitude * strike(t, attack, partial.tau) * std::sin(twoPi * frequency * t);
        }
    }
}

double loudnessOf(const Sound& sound) { return loudness::momentaryMax({sound.rate, 1, sound.samples}); }

namespace {

// Unity below the knee, then a smooth bend that approaches the ceiling and never passes it.
double softLimit(double x) {
    // The bend has slope 1 at the knee, so the curve has no corner there. An input of 0.7499 comes
    // out at about 0.66.
    constexpr double knee = kCeiling / 2;
    const double a = std::abs(x);
    if (a <= knee) return x;
    return std::copysign(knee + (kCeiling - knee) * std::tanh((a - knee) / (kCeiling - knee)), x);
}

}  // namespace

void finish(Sound& sound, double fadeIn, double fadeOut) {
    auto& x = sound.samples;
    const double n = static_cast<double>(x.size());
    std::vector<double> window(x.size(), 1.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = sound.seconds(i);
        const double left = n / sound.rate - t;
        if (t < fadeIn) window[i] = 0.5 - 0.5 * std::cos(std::numbers::pi * t / fadeIn);
        // Multiplying lets the two fades overlap in a short sound.
        if (left < fadeOut) window[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / fadeOut);
    }
    // Take out the offset that, once windowed, leaves the sum of all samples at zero.
    double weighted = 0.0;
    double weights = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        weighted += x[i] * window[i];
        weights += window[i];
    }
    // Samples 1 and 3 with weights 1 and 0.5 give 2.5 / 1.5 = 1.667, and the windowed results
    // -0.667 and 0.667 cancel.
    const double offset = weights > 0 ? weighted / weights : 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = (x[i] - offset) * window[i];
}

void bringTo(Sound& sound, double lufs) {
    // Every round starts from this copy, so the limiter acts once on the samples instead of piling
    // up.
    const Sound raw = sound;
    double gain = 1.0;
    for (int round = 0; round < 8; ++round) {
        const double level = loudnessOf(sound);
        if (!std::isfinite(level)) return;
        // Corrections accumulate: a level 6 dB too low about doubles the gain, and later rounds
        // make up what the knee took off.
        gain *= std::pow(10.0, (lufs - level) / 20.0);
        for (std::size_t i = 0; i < sound.size(); ++i) sound.samples[i] = softLimit(gain * raw.samples[i]);
    }
}

}  // namespace soundgen

/*
 * Measures how loud a signal sounds and where its energy lies. For loudness, each channel runs
 * through two filters in series and the squared outputs are added up as running sums, from which
 * the mean square of a sliding window is one subtraction; the maximum is then taken over those
 * windows. The band share instead transforms the unfiltered samples channel by channel, and the
 * silence at the end is found by scanning back through them. Nothing is kept between calls.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace soundgen::loudness {
namespace {

constexpr double windowSeconds = 0.4;
constexpr double hopSeconds = 0.01;

// One second-order section in direct form I, normalised to a0 = 1.
struct Section {
    double b0, b1, b2, a1, a2;
    // Zero history stands for silence before the first sample. Since it belongs to one stream,
    // every channel needs its own copy.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be moved on before the newer one is overwritten, or both delays
        // would hold the same sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for any sample rate by the bilinear transform of
// their analogue prototypes; at 48 kHz they give the coefficients of the recommendation.
Section headShelf(double rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    // The shelf's gain as an amplitude factor, about 1.585. The coefficients below give gain 1 at
    // 0 Hz and exactly vh at half the sample rate.
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Section lowCut(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator sums to zero, so a constant offset is removed completely. It is not divided by
    // a0, which leaves the passband gain at a0, just above 1.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The running sums of the K-weighted squares of all channels: prefix[i] holds the sum over the
// frames before i.
std::vector<double> weightedEnergy(const Signal& signal) {
    const std::size_t frames = signal.frames();
    const auto channels = static_cast<std::size_t>(signal.channels);
    std::vector<double> prefix(frames + 1, 0.0);
    std::vector<Section> shelves(channels, headShelf(signal.rate));
    std::vector<Section> cuts(channels, lowCut(signal.rate));
    for (std::size_t i = 0; i < frames; ++i) {
        double sum = 0.0;
        for (std::size_t c = 0; c < channels; ++c) {
            const double y = cuts[c].process(shelves[c].process(signal.samples[i * channels + c]));
            sum += y * y;
        }
        prefix[i + 1] = prefix[i] + sum;
    }
    return prefix;
}

// In-place radix-2 transform; the size must be a power of two. The first loop puts the input into
// bit-reversed order (for 8: 0 4 2 6 1 5 3 7), swapping only when i < j so that no pair is swapped
// back.
void fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto even = x[start + k];
                const auto odd = w * x[start + k + length / 2];
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace

std::vector<double> momentary(const Signal& signal) {
    const std::vector<double> prefix = weightedEnergy(signal);
    const auto frames = static_cast<std::ptrdiff_t>(signal.frames());
    const auto window = static_cast<std::ptrdiff_t>(std::lround(windowSeconds * signal.rate));
    const auto hop = static_cast<std::ptrdiff_t>(std::lround(hopSeconds * signal.rate));
    std::vector<double> out;
    // Every window that holds some of the signal, from the one that ends a hop into it on.
    for (std::ptrdiff_t end = hop; end - window < frames; end += hop) {
        // Clamping keeps the prefix lookups in range, yet the sum is still divided by the full
        // window, so the overhang counts as silence. A 0.1 s sound at 48 kHz fills at most 4800 of
        // 19200 frames.
        const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(end - window, 0, frames);
        const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(end, 0, frames);
        const double meanSquare = (prefix[static_cast<std::size_t>(to)] - prefix[static_cast<std::size_t>(from)]) /
                                  static_cast<double>(window);
        // Digital silence has no finite logarithm.
        out.push_back(meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare)
                                     : -std::numeric_limits<double>::infinity());
    }
    return out;
}

double momentaryMax(const Signal& signal) {
    const std::vector<double> values = momentary(signal);
    return values.empty() ? -std::numeric_limits<double>::infinity() : *std::ranges::max_element(values);
}

double energyShare(const Signal& signal, double low, double high) {
    const std::size_t frames = signal.frames();
    // Padding with zeros up to a power of two, as fft requires: 2180 frames become 4096.
    std::size_t n = 1;
    while (n < frames) n <<= 1;
    double inBand = 0.0, total = 0.0;
    for (int c = 0; c < signal.channels; ++c) {
        std::vector<std::complex<double>> x(n);
        for (std::size_t i = 0; i < frames; ++i)
            x[i] = signal.samples[i * static_cast<std::size_t>(signal.channels) + static_cast<std::size_t>(c)];
        fft(x);
        // Real input mirrors its spectrum, so the lower half suffices; bin 0, the constant offset,
        // is left out.
        for (std::size_t k = 1; k < n / 2; ++k) {
            const double f = static_cast<double>(k) * signal.rate / static_cast<double>(n);
            const double e = std::norm(x[k]);
            total += e;
            if (f >= low && f < high) inBand += e;
        }
    }
    return total > 0 ? inBand / total : 0.0;
}

double silenceAtEnd(const Signal& signal, double decibels) {
    const double threshold = std::pow(10.0, -decibels / 20.0);
    std::size_t last = signal.samples.size();
    while (last > 0 && std::abs(signal.samples[last - 1]) < threshold) --last;
    // Rounds up to whole frames: in stereo, last = 5 means the loud sample is in frame 2, so 3
    // frames are kept. If nothing reaches the threshold, the whole length counts as silence.
    const std::size_t frame = last == 0 ? 0 : (last - 1) / static_cast<std::size_t>(signal.channels) + 1;
    return static_cast<double>(signal.frames() - frame) / signal.rate;
}

}  // namespace soundgen::loudness

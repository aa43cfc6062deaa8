#include "effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// The ringing modes of a small hard body struck once, given as absolute frequencies.
std::vector<Partial> modes(std::initializer_list<Partial> list) { return list; }

// A brass voice: harmonics whose brightness opens with the attack and relaxes into the sustain,
// with a gentle vibrato that sets in once the note has spoken.
void addBrass(Sound& sound, double frequency, double start, double length, double gain) {
    const std::size_t first = sound.index(start);
    double phase = 0.0;
    for (std::size_t i = first; i < sound.size(); ++i) {
        const double t = sound.seconds(i - first);
        const double body = smoothStep(t / 0.02) * (1.0 + 0.25 * decay(std::max(0.0, t - 0.02), 0.03));
        const double release = t > length ? decay(t - length, 0.035) : 1.0;
        const double brightness = 1.0 + 4.0 * std::min(1.0, t / 0.025) * (0.55 + 0.45 * decay(t, 0.08));
        const double vibrato = 1.0 + 0.004 * smoothStep((t - 0.08) / 0.1) * std::sin(twoPi * 5.5 * t);
        phase += frequency * vibrato / sound.rate;
        double value = 0.0;
        for (int k = 1; k * frequency < std::min(0.45 * sound.rate, 7000.0); ++k) {
            value += std::exp(-(k - 1) / brightness) * std::sin(twoPi * k * phase);
        }
        sound.samples[i] += gain * body * release * value;
    }
}

// A sine whose frequency glides from `from` towards `to` exponentially with time constant glide.
void addGlide(Sound& sound, double start, double from, double to, double glide, double attack, double tau, double gain,
              double secondHarmonic = 0.0) {
    Oscillator fundamental(sound.rate);
    Oscillator octave(sound.rate);
    for (std::size_t i = sound.index(start); i < sound.size(); ++i) {
        const double t = sound.seconds(i) - start;
        const double frequency = to + (from - to) * std::exp(-t / glide);
        const double level = gain * strike(t, attack, tau);
        sound.samples[i] += level * (fundamental.sine(frequency) + secondHarmonic * octave.sine(2 * frequency));
    }
}

}  // namespace

Sound klick(double rate, std::size_t count) {
    Sound s(rate, count);
    // A hard tick of the stone's edge, then the ring of the stone and the board beneath: the low
    // knock of the board, and the stone's own modes between 1 and 3 kHz that carry the click on
    // small speakers too. The modes ring for most of the sound, so it is full rather than spiky.
    Noise noise(11);
    auto edge = Biquad::bandpass(rate, 2400, 1.2);
    for (std::size_t i = 0; i < s.size(); ++i)
        s.samples[i] += 0.5 * edge.process(noise.next() * decay(s.seconds(i), 0.0015));
    addStruck(
        s, 0.0, 1.0, 1.0,
        modes({{230, 0.4, 0.05}, {1150, 0.45, 0.045}, {1730, 0.3, 0.035}, {2650, 0.3, 0.025}, {3900, 0.12, 0.015}}),
        0.0005);
    finish(s, 0.0005, 0.02);
    return s;
}

Sound tip(double rate, std::size_t count) {
    Sound s(rate, count);
    // Lighter and higher than the stone: a key of a small keyboard, whose plastic rings briefly.
    Noise noise(23);
    auto air = Biquad::highpass(rate, 3000, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i)
        s.samples[i] += 0.3 * air.process(noise.next() * decay(s.seconds(i), 0.0008));
    addStruck(s, 0.0, 1.0, 1.0, modes({{900, 0.3, 0.03}, {1850, 0.3, 0.025}, {3400, 0.3, 0.02}, {5200, 0.15, 0.01}}),
              0.0003);
    finish(s, 0.0003, 0.012);
    return s;
}

Sound zur(double rate, std::size_t count) {
    Sound s(rate, count);
    // A quick swoop downwards with a hollow second harmonic: something taken back.
    addGlide(s, 0.0, 1900, 430, 0.03, 0.004, 0.035, 1.0, 0.3);
    finish(s, 0.002, 0.02);
    return s;
}

Sound blub(double rate, std::size_t count) {
    Sound s(rate, count);
    // A bubble rings at a pitch that rises as it leaves the water; a smaller one follows.
    addGlide(s, 0.0, 360, 1200, 0.06, 0.002, 0.035, 1.0);
    addGlide(s, 0.038, 600, 1900, 0.05, 0.0015, 0.025, 0.6);
    finish(s, 0.001, 0.015);
    return s;
}

Sound blitz(double rate, std::size_t count) {
    Sound s(rate, count);
    Noise noise(7);
    auto crackFilter = Biquad::highpass(rate, 800, 0.7);
    auto zapFilter = Biquad::lowpass(rate, 3500, 0.7);
    auto sizzleFilter = Biquad::bandpass(rate, 2600, 2.0);
    auto rumbleFilter = Biquad::lowpass(rate, 250, 0.7);
    auto jitterFilter = Biquad::lowpass(rate, 60, 0.7);
    Oscillator zap(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.seconds(i);
        // The crack of the strike.
        const double crack = crackFilter.process(noise.next()) * decay(t, 0.006);
        // The electric zap: a falling sawtooth whose pitch shudders, chopped by the discharge.
        const double jitter = jitterFilter.process(noise.next()) * 4.0;
        const double pitch = (140 + 1900 * std::exp(-t / 0.045)) * (1.0 + 0.25 * jitter);
        const double chop = 0.6 + 0.4 * std::sin(twoPi * 37 * t);
        const double buzz = zapFilter.process(zap.saw(std::max(40.0, pitch))) * chop * strike(t, 0.002, 0.09);
        // Sparks crackling and dying away.
        const double density = 0.08 * decay(t, 0.09);
        const double spark = noise.next() * 0.5 + 0.5 < density ? noise.next() : 0.0;
        const double sizzle = sizzleFilter.process(spark) * 3.0;
        // The air rumbling after it.
        const double rumble = rumbleFilter.process(noise.next()) * strike(t - 0.02, 0.03, 0.12);
        s.samples[i] = crack + buzz + sizzle + 1.4 * rumble;
    }
    finish(s, 0.0005, 0.06);
    return s;
}

Sound start(double rate, std::size_t count) {
    Sound s(rate, count);
    // A brass fanfare, da-da-DAAA: two quick pickups on G in thirds, then the C major chord held
    // out with the horns' vibrato until it fades. Off we go.
    for (double when : {0.0, 0.06}) {
        addBrass(s, 392.0, when, 0.025, 0.3);  // G4
        addBrass(s, 329.6, when, 0.025, 0.2);  // E4
    }
    addBrass(s, 523.3, 0.12, 1.0, 0.34);                                     // C5 on top
    for (double f : {261.6, 329.6, 392.0}) addBrass(s, f, 0.12, 1.0, 0.18);  // C4 E4 G4
    finish(s, 0.001, 0.1);
    return s;
}

Sound ende(double rate, std::size_t count) {
    Sound s(rate, count);
    // A brass pickup and a dominant chord resolving to the tonic: the end of something.
    addBrass(s, 392.0, 0.0, 0.05, 0.28);                                                  // G4
    for (double f : {196.0, 293.7, 493.9, 587.3}) addBrass(s, f, 0.07, 0.08, 0.2);        // G major
    for (double f : {130.8, 261.6, 329.6, 392.0, 523.3}) addBrass(s, f, 0.17, 1.0, 0.2);  // C major
    finish(s, 0.001, 0.09);
    return s;
}

Sound cim(double rate, std::size_t count) {
    Sound s(rate, count);
    // Glockenspiel bars running up the pentatonic scale from G5, an echo of the top, and sparkles
    // of stars. The run stays under 2 kHz and the bars' overtones are soft, so the chimes glitter
    // without the harshness of the 2 to 5 kHz band.
    const std::vector<Partial> bar = {{1.0, 1.0, 0.5}, {2.76, 0.25, 0.15}, {5.40, 0.08, 0.07}, {8.93, 0.03, 0.05}};
    const double run[] = {784.0, 880.0, 987.8, 1174.7, 1318.5, 1568.0};
    for (int k = 0; k < 6; ++k) addStruck(s, 0.075 * k, run[k], 0.55 + 0.08 * k, bar, 0.001);
    addStruck(s, 0.52, 1174.7, 0.35, bar, 0.001);
    addStruck(s, 0.60, 1568.0, 0.3, bar, 0.001);
    Noise noise(31);
    for (int k = 0; k < 40; ++k) {
        const double when = 1.2 * (0.5 + 0.5 * noise.next()) * (0.5 + 0.5 * noise.next());  // more of them early
        const double pitch = 3600 + 1200 * noise.next();
        addStruck(s, when, pitch, 0.04, {{1.0, 1.0, 0.02}}, 0.0005);
    }
    finish(s, 0.001, 0.4);
    return s;
}

Sound brrd(double rate, std::size_t count) {
    Sound s(rate, count);
    // A soft buzz like a door buzzer: a hum on A2 whose harmonics up to 3 kHz fall away gently,
    // with the buzzer's resonance around 1.4 kHz, so that small speakers without any bass play it
    // too; it purrs with a gentle tremolo and rises and falls without an edge anywhere. The
    // envelope never moves faster than 20 ms, so there is nothing to click.
    const double length = s.seconds(s.size());
    Oscillator purr(rate);
    std::vector<Oscillator> harmonics(27, Oscillator(rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.seconds(i);
        const double envelope = smoothStep(t / 0.03) * (1.0 - smoothStep((t - (length - 0.2)) / 0.19));
        // The pitch sinks a little at the end: brrr-d.
        const double pitch = 110.0 * (1.0 - 0.06 * smoothStep((t - (length - 0.25)) / 0.2));
        const double tremolo = 0.72 + 0.28 * purr.sine(24.0);
        double value = 0.0;
        for (std::size_t k = 1; k <= harmonics.size(); ++k) {
            const double f = pitch * static_cast<double>(k);
            if (f > 3000.0) break;
            const double resonance = 1.0 + 1.5 * std::exp(-std::pow((f - 1400.0) / 700.0, 2));
            value += harmonics[k - 1].sine(f) * resonance / std::pow(static_cast<double>(k), 0.7);
        }
        s.samples[i] = envelope * tremolo * value;
    }
    finish(s, 0.001, 0.01);
    return s;
}

Sound zeit(double rate, std::size_t count) {
    Sound s(rate, count);
    // A gong: inharmonic partials, each a slowly beating pair, the higher ones blooming a moment
    // after the mallet's thud. The partials between 1 and 3 kHz ring long enough to carry the gong
    // on small speakers, where its fundamental is lost.
    const double fundamental = 196.0;
    const Partial partials[] = {{1.0, 0.55, 0.9},  {1.52, 0.7, 0.6},  {2.0, 0.55, 0.7},   {2.63, 0.5, 0.45},
                                {3.17, 0.4, 0.4},  {3.9, 0.4, 0.35},  {4.65, 0.36, 0.32}, {5.43, 0.36, 0.3},
                                {6.4, 0.32, 0.27}, {7.6, 0.28, 0.24}, {9.1, 0.22, 0.2},   {11.3, 0.16, 0.16},
                                {13.2, 0.1, 0.12}, {15.6, 0.07, 0.1}};
    int index = 0;
    for (const Partial& p : partials) {
        const double beat = 0.8 * std::sqrt(p.ratio) / fundamental;
        const double bloom = 0.002 + 0.007 * index++;
        addStruck(s, 0.0, fundamental, 0.5, {{p.ratio * (1 - beat), p.amplitude, p.tau}}, bloom);
        addStruck(s, 0.0, fundamental, 0.5, {{p.ratio * (1 + beat), p.amplitude, p.tau}}, bloom);
    }
    Noise noise(59);
    auto mallet = Biquad::lowpass(rate, 1200, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i)
        s.samples[i] += 0.8 * mallet.process(noise.next()) * decay(s.seconds(i), 0.01);
    finish(s, 0.001, 0.3);
    return s;
}

}  // namespace soundgen

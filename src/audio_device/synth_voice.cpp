#include "audio_device/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio::synth {

using namespace soundfont;

void Channel::reset() {
    cc.fill(0);
    cc[7] = 100;              // channel volume
    cc[10] = 64;              // pan: the middle
    cc[100] = cc[101] = 127;  // no registered parameter selected
    program = 0;
    bendRange = 2;
    resetControllers();
}

// What "reset all controllers" resets: not volume, pan, the effects' depths, the bank or program.
void Channel::resetControllers() {
    for (int c = 1; c < 120; ++c)
        if (c != 7 && c != 10 && c != 32 && c != 91 && c != 93) cc[static_cast<std::size_t>(c)] = 0;
    cc[11] = 127;  // expression
    cc[100] = cc[101] = 127;
    pitchWheel = 8192;
    pressure = 0;
    parameter = 0x3FFF;
}

namespace {

// General MIDI fonts are voiced for synthesisers that take the attenuation a zone sets at 0.4 of its
// value (the modulators' attenuation counts in full): at full value their pianos and strings would
// sound 5 to 10 dB too soft beside the other instruments.
constexpr double fontAttenuation = 0.4;

double secondsOf(double timecents) { return timecents <= -32768 ? 0 : std::exp2(timecents / 1200.0); }
double hertzOf(double cents) { return 8.176 * std::exp2(cents / 1200.0); }
double amplitudeOf(double centibels) { return std::pow(10.0, -centibels / 200.0); }
double blocksOf(double seconds, int rate) { return seconds * rate / blockFrames; }
// The change per block of a value that goes all the way in `seconds`: all at once within a block.
double stepOf(double seconds, int rate) {
    const double blocks = blocksOf(seconds, rate);
    return blocks <= 1 ? 1.0 : 1.0 / blocks;
}

// The response curves of the modulator sources, 0 to 1 over the source's range.
double concave(double u) { return u <= 0 ? 0 : u >= 1 ? 1 : std::min(1.0, -(5.0 / 12.0) * std::log10(1 - u)); }
double convex(double u) { return 1 - concave(1 - u); }

// A source value of 0 to range - 1 through its mapping: direction, polarity and curve.
double mapped(std::uint16_t source, double value, double range) {
    const int curve = source >> 10;
    const bool falling = (source & 0x100) != 0, bipolar = (source & 0x200) != 0;
    const bool curved = curve == 1 || curve == 2;
    const double u = value / (curved ? range - 1 : range);
    const double x = falling ? 1 - u : u;
    const auto shaped = [curve](double v) { return curve == 1 ? concave(v) : convex(v); };
    switch (curve) {
    case 0: return bipolar ? 2 * x - 1 : x;
    case 1:
    case 2: return bipolar ? (x > 0.5 ? shaped(2 * x - 1) : -shaped(1 - 2 * x)) : shaped(x);
    case 3: return x >= 0.5 ? 1 : bipolar ? -1 : 0;
    default: return 0;
    }
}

double sourceValue(std::uint16_t source, const Channel& ch, int key, int velocity, bool amountSource) {
    const int index = source & 0x7F;
    if (source & 0x80) return mapped(source, ch.cc[static_cast<std::size_t>(index)], 128);
    switch (index) {
    case 0: return amountSource ? 1 : 0;  // no controller: an amount applies as it stands
    case 2: return mapped(source, velocity, 128);
    case 3: return mapped(source, key, 128);
    case 10: return mapped(source, 0, 128);  // polyphonic pressure: never sent by our tracks
    case 13: return mapped(source, ch.pressure, 128);
    case 14: return mapped(source, ch.pitchWheel, 16384);
    // The wheel's sensitivity over 127, not 128: the pitch wheel's 12700 cents are then 100 cents for
    // each semitone of the range, so a bend reaches the semitones the track set exactly.
    case 16: return mapped(source, ch.bendRange, 127);
    default: return 0;
    }
}

// Takes a block off a wait; false once it is over.
bool countDown(double& blocks) {
    if (blocks < 1) return false;
    blocks -= 1;
    return true;
}

}  // namespace

void Voice::Envelope::start(double delayBlocks, double attackStep, double hold, double decayStep, double sustainLevel,
                            double releaseStep) {
    stage = Stage::delay;
    value = 0;
    left = delayBlocks;
    attack = attackStep;
    holdBlocks = hold;
    decay = decayStep;
    sustain = std::clamp(sustainLevel, 0.0, 1.0);
    release = releaseStep;
}

void Voice::Envelope::step() {
    switch (stage) {
    case Stage::delay:
        if (countDown(left)) return;
        stage = Stage::attack;
        [[fallthrough]];
    case Stage::attack:
        value += attack;
        if (value < 1) return;
        value = 1;
        stage = Stage::hold;
        left = holdBlocks;
        return;
    case Stage::hold:
        if (countDown(left)) return;
        stage = Stage::decay;
        [[fallthrough]];
    case Stage::decay:
        value -= decay;
        if (value > sustain) return;
        value = sustain;
        stage = Stage::sustain;
        return;
    case Stage::sustain: return;
    case Stage::release:
        value -= release;
        if (value > 0) return;
        value = 0;
        stage = Stage::finished;
        return;
    case Stage::finished: return;
    }
}

void Voice::Envelope::letGo(bool volume) {
    if (stage == Stage::finished) return;
    // The attack rises in amplitude, the release falls in decibels: it starts at the attack's level.
    if (volume && (stage == Stage::delay || stage == Stage::attack))
        value = value > 0 ? std::max(0.0, 1 + 200.0 / 960.0 * std::log10(value)) : 0;
    stage = value > 0 ? Stage::release : Stage::finished;
}

void Voice::Lfo::start(double delayBlocks, double stepPerBlock) {
    value = 0;
    delay = delayBlocks;
    step = stepPerBlock;
}

// A triangle from 0 up to 1, down to -1 and up again.
void Voice::Lfo::advance() {
    if (countDown(delay)) return;
    value += step;
    if (value > 1) {
        value = 2 - value;
        step = -step;
    } else if (value < -1) {
        value = -2 - value;
        step = -step;
    }
}

void Voice::modulate(const Channel& channel) {
    for (std::size_t g = 0; g < generatorCount; ++g) values_[g] = zone_->gen[g];
    for (const Modulator& m : zone_->modulators) {
        const double amount = m.amountSource ? sourceValue(m.amountSource, channel, key_, velocity_, true) : 1.0;
        values_[m.destination] += m.amount * sourceValue(m.source, channel, key_, velocity_, false) * amount;
    }
}

void Voice::start(const Zone& zone, const Channel& channel, int channelNumber, int key, int velocity, int rate,
                  std::uint64_t age) {
    zone_ = &zone;
    sample_ = zone.sample;
    channel_ = channelNumber;
    struck_ = key;
    key_ = zone.gen[keynum] >= 0 ? zone.gen[keynum] : key;
    velocity_ = zone.gen[soundfont::velocity] >= 0 ? zone.gen[soundfont::velocity] : velocity;
    rate_ = rate;
    age_ = age;
    exclusive_ = zone.gen[soundfont::exclusiveClass];
    modulate(channel);

    // The part of the sample the zone plays, and its loop.
    const auto& g = zone.gen;
    const double size = static_cast<double>(sample_->data.size());
    start_ = std::clamp(static_cast<double>(g[startAddrsOffset] + 32768 * g[startAddrsCoarseOffset]), 0.0, size - 1);
    end_ = std::clamp(size + g[endAddrsOffset] + 32768 * g[endAddrsCoarseOffset], start_ + 1, size);
    loopStart_ = std::clamp(
        static_cast<double>(sample_->loopStart) + g[startloopAddrsOffset] + 32768 * g[startloopAddrsCoarseOffset],
        start_, end_);
    loopEnd_ =
        std::clamp(static_cast<double>(sample_->loopEnd) + g[endloopAddrsOffset] + 32768 * g[endloopAddrsCoarseOffset],
                   loopStart_, end_);
    const int mode = g[sampleModes] & 3;
    looping_ = (mode == 1 || mode == 3) && loopEnd_ - loopStart_ >= 2;
    loopUntilRelease_ = mode == 3;
    position_ = start_;
    const int root = g[overridingRootKey] >= 0 ? g[overridingRootKey] : sample_->rootKey;
    rootPitch_ = (key_ - root) * 1.0;

    // The envelopes; hold and decay shorten for higher keys as the zone asks.
    const double keyFrom60 = 60 - key_;
    const auto hold = [&](Generator time, Generator byKey) {
        return blocksOf(secondsOf(value(time) + value(byKey) * keyFrom60), rate);
    };
    const auto decay = [&](Generator time, Generator byKey) {
        return stepOf(secondsOf(value(time) + value(byKey) * keyFrom60), rate);
    };
    // Attacks and delays take at least a millisecond, a release of the volume at least 16: no click.
    const auto atLeast = [](double timecents, double least) {
        return timecents <= -32768 ? timecents : std::max(timecents, least);
    };
    volume_.start(blocksOf(secondsOf(atLeast(value(delayVolEnv), -12000)), rate),
                  stepOf(secondsOf(atLeast(value(attackVolEnv), -12000)), rate), hold(holdVolEnv, keynumToVolEnvHold),
                  decay(decayVolEnv, keynumToVolEnvDecay), 1 - value(sustainVolEnv) / 1000.0,
                  stepOf(secondsOf(std::max(value(releaseVolEnv), -7200.0)), rate));
    modulation_.start(blocksOf(secondsOf(atLeast(value(delayModEnv), -12000)), rate),
                      stepOf(secondsOf(atLeast(value(attackModEnv), -12000)), rate),
                      hold(holdModEnv, keynumToModEnvHold), decay(decayModEnv, keynumToModEnvDecay),
                      1 - value(sustainModEnv) / 1000.0,
                      stepOf(secondsOf(atLeast(value(releaseModEnv), -12000)), rate));
    const auto lfoStep = [rate](double cents) { return 4.0 * hertzOf(cents) * blockFrames / rate; };
    modLfo_.start(blocksOf(secondsOf(value(delayModLFO)), rate), lfoStep(value(freqModLFO)));
    vibLfo_.start(blocksOf(secondsOf(value(delayVibLFO)), rate), lfoStep(value(freqVibLFO)));

    stage_ = Stage::delay;
    amplitude_ = 0;
    cutoff_ = -1;
    x1_ = x2_ = y1_ = y2_ = 0;
}

void Voice::follow(const Channel& channel) {
    if (active()) modulate(channel);
}

void Voice::release() {
    if (!active()) return;
    volume_.letGo(true);
    modulation_.letGo(false);
    stage_ = volume_.stage;
}

void Voice::cut() {
    if (!active()) return;
    volume_.release = stepOf(0.005, rate_);
    release();
}

void Voice::updateFilter(double cents) {
    if (std::abs(cents - cutoff_) < 1) return;
    cutoff_ = cents;
    const double hz = hertzOf(cents);
    filtered_ = hz < 0.45 * rate_;
    if (!filtered_) return;
    // The zone's resonance is in centibels over the level of the pass band; 0 is a flat filter.
    const double q =
        std::max(0.5, std::pow(10.0, (std::clamp(value(initialFilterQ), 0.0, 960.0) / 10.0 - 3.01) / 20.0));
    const double gain = q > 1 ? 1 / std::sqrt(q) : 1;
    const double w = 2 * std::numbers::pi * hz / rate_, cs = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = static_cast<float>((1 - cs) / 2 / a0 * gain);
    b1_ = static_cast<float>((1 - cs) / a0 * gain);
    b2_ = b0_;
    a1_ = static_cast<float>(-2 * cs / a0);
    a2_ = static_cast<float>((1 - alpha) / a0);
}

// Four-point interpolation through the neighbouring samples; a loop that plays (`loops`) joins its
// end to its start. Away from the sample's edges and the loop's end the four lie side by side.
[[gnu::always_inline]] inline float Voice::sampleAt(double position, bool loops) const {
    const auto i = static_cast<long>(position);
    const auto frac = static_cast<float>(position - static_cast<double>(i));
    const auto loopStart = static_cast<long>(loopStart_), loopEnd = static_cast<long>(loopEnd_);
    const auto end = static_cast<long>(end_);
    const std::int16_t* data = sample_->data.data();
    float p0, p1, p2, p3;
    if (i >= 1 && i + 2 < (loops ? loopEnd : end)) {
        p0 = data[i - 1];
        p1 = data[i];
        p2 = data[i + 1];
        p3 = data[i + 2];
    } else {
        const auto at = [&](long j) -> float {
            if (loops && j >= loopEnd) j = loopStart + (j - loopEnd) % (loopEnd - loopStart);
            if (j < 0 || j >= end) return 0.0f;
            return data[j];
        };
        p0 = at(i - 1);
        p1 = at(i);
        p2 = at(i + 1);
        p3 = at(i + 2);
    }
    const float c1 = 0.5f * (p2 - p0), c2 = p0 - 2.5f * p1 + 2 * p2 - 0.5f * p3,
                c3 = 0.5f * (p3 - p0) + 1.5f * (p1 - p2);
    return ((c3 * frac + c2) * frac + c1) * frac + p1;
}

void Voice::render(Buses& out) {
    if (!active()) return;
    modLfo_.advance();
    vibLfo_.advance();
    modulation_.step();
    volume_.step();

    const bool attacking = volume_.stage == Stage::delay || volume_.stage == Stage::attack;
    const double envelope = attacking ? volume_.value : amplitudeOf(960 * (1 - volume_.value));
    const double attenuation =
        std::clamp(value(initialAttenuation) - (1 - fontAttenuation) * zone_->gen[initialAttenuation], 0.0, 1440.0) -
        modLfo_.value * value(modLfoToVolume);
    const double target = volume_.stage == Stage::finished ? 0 : envelope * amplitudeOf(attenuation) / 32768.0;

    const double cents = value(scaleTuning) * rootPitch_ + value(coarseTune) * 100 + value(fineTune) +
                         sample_->correction + value(pitch) + modLfo_.value * value(modLfoToPitch) +
                         vibLfo_.value * value(vibLfoToPitch) + modulation_.value * value(modEnvToPitch);
    // Twenty octaves either way is beyond any instrument; a font's wild tunings stay finite.
    const double ratio = std::exp2(std::clamp(cents, -24000.0, 24000.0) / 1200.0) * sample_->rate / rate_;
    updateFilter(std::clamp(
        value(initialFilterFc) + modLfo_.value * value(modLfoToFilterFc) + modulation_.value * value(modEnvToFilterFc),
        1500.0, 13500.0));

    const double angle = (std::clamp(value(soundfont::pan), -500.0, 500.0) + 500) / 1000 * std::numbers::pi / 2;
    const auto left = static_cast<float>(std::cos(angle)), right = static_cast<float>(std::sin(angle));
    const auto reverb = static_cast<float>(std::clamp(value(reverbEffectsSend), 0.0, 1000.0) / 1000);
    const auto chorus = static_cast<float>(std::clamp(value(chorusEffectsSend), 0.0, 1000.0) / 1000);
    const float from = amplitude_, change = static_cast<float>(target - from) / blockFrames;
    const bool loops = looping_ && !(loopUntilRelease_ && released());
    // The loop works on copies: the buses are floats like the filter's state, which the compiler
    // would otherwise read again after every write to them.
    bool over = false;
    double position = position_;
    float x1 = x1_, x2 = x2_, y1 = y1_, y2 = y2_;
    const float b0 = b0_, b1 = b1_, b2 = b2_, a1 = a1_, a2 = a2_;
    for (int n = 0; n < blockFrames && !over; ++n) {
        float s = sampleAt(position, loops);
        if (filtered_) {
            const float y = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = s;
            y2 = y1;
            y1 = y;
            s = y;
        }
        s *= from + change * static_cast<float>(n + 1);
        const auto k = static_cast<std::size_t>(n);
        out.left[k] += s * left;
        out.right[k] += s * right;
        if (reverb > 0) out.reverb[k] += s * reverb;
        if (chorus > 0) out.chorus[k] += s * chorus;
        position += ratio;
        if (loops) {
            // At once, however many times over the loop a step of a wild tuning or rate goes.
            if (position >= loopEnd_) position = loopStart_ + std::fmod(position - loopStart_, loopEnd_ - loopStart_);
        } else {
            over = position >= end_;
        }
    }
    position_ = position;
    x1_ = x1;
    x2_ = x2;
    y1_ = y1;
    y2_ = y2;
    amplitude_ = static_cast<float>(target);
    // Under -90 dB a falling voice is silence (the envelopes' floor of 96 dB lies below it).
    const bool faded = !attacking && volume_.stage != Stage::hold && target * 32768.0 < 3.2e-5;
    stage_ = over || faded ? Stage::finished : volume_.stage;
}

}  // namespace audio::synth

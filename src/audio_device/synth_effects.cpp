#include "audio_device/synth_effects.h"

#include <cmath>
#include <numbers>

namespace audio::synth {

namespace {

// A small room: the combs' lengths at 44100 Hz, the right side's a little longer for width, their
// feedback and damping, and the all-passes that diffuse them. The levels and the feedback were set by
// measurement to the room the tracks were voiced in: a piano note with the full reverb depth gains a
// tail that falls to -60 dB in about 0.95 s.
constexpr std::array<int, 8> combFrames{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> passFrames{556, 441, 341, 225};
constexpr int spreadFrames = 23;
constexpr float feedback = 0.807f, damping = 0.0f;
constexpr float inputGain = 0.015f;
// The wet signal of each side, and what it takes of the other side's for a width of one half.
constexpr float wetSame = 1.083f, wetOther = 0.09f;

std::size_t scaled(int frames, int rate) {
    return static_cast<std::size_t>(std::max(1L, std::lround(frames * rate / 44100.0)));
}

// The chorus: three delays, each swaying by depthMs around middleMs at swayHz, a third of a turn apart.
// Its level too was measured to the tracks' voicing: a fifth of chorus depth lifts a piano note by 5 dB.
constexpr double middleMs = 8.0, depthMs = 4.0, swayHz = 0.3;
constexpr int taps = 3;
constexpr float tapGain = 3.3f;

}  // namespace

float Reverb::Comb::run(float in, float fb, float damp) {
    const float out = line[at];
    low = out * (1 - damp) + low * damp;
    line[at] = in + low * fb;
    if (++at == line.size()) at = 0;
    return out;
}

float Reverb::AllPass::run(float in) {
    const float delayed = line[at];
    line[at] = in + delayed * 0.5f;
    if (++at == line.size()) at = 0;
    return delayed - in;
}

Reverb::Reverb(int rate) {
    for (std::size_t i = 0; i < combFrames.size(); ++i) {
        combsLeft_[i].line.assign(scaled(combFrames[i], rate), 0.0f);
        combsRight_[i].line.assign(scaled(combFrames[i] + spreadFrames, rate), 0.0f);
    }
    for (std::size_t i = 0; i < passFrames.size(); ++i) {
        passesLeft_[i].line.assign(scaled(passFrames[i], rate), 0.0f);
        passesRight_[i].line.assign(scaled(passFrames[i] + spreadFrames, rate), 0.0f);
    }
}

void Reverb::process(const Block& send, Block& left, Block& right) {
    for (std::size_t n = 0; n < blockFrames; ++n) {
        const float in = send[n] * inputGain;
        float l = 0, r = 0;
        for (Comb& c : combsLeft_) l += c.run(in, feedback, damping);
        for (Comb& c : combsRight_) r += c.run(in, feedback, damping);
        for (AllPass& p : passesLeft_) l = p.run(l);
        for (AllPass& p : passesRight_) r = p.run(r);
        left[n] += l * wetSame + r * wetOther;
        right[n] += r * wetSame + l * wetOther;
    }
}

Chorus::Chorus(int rate) : step_(swayHz / rate), middle_(middleMs * rate / 1000), depth_(depthMs * rate / 1000) {
    line_.assign(static_cast<std::size_t>(middle_ + depth_) + 4, 0.0f);
}

void Chorus::process(const Block& send, Block& left, Block& right) {
    const double size = static_cast<double>(line_.size());
    // The sway moves the delays by a hundredth of a frame in a block: they change once a block.
    std::array<double, taps> delays{};
    for (int t = 0; t < taps; ++t)
        delays[static_cast<std::size_t>(t)] = middle_ + depth_ * std::sin(2 * std::numbers::pi * (phase_ + t / 3.0));
    for (std::size_t n = 0; n < blockFrames; ++n) {
        line_[at_] = send[n];
        std::array<float, taps> out{};
        for (int t = 0; t < taps; ++t) {
            const double delay = delays[static_cast<std::size_t>(t)];
            double from = static_cast<double>(at_) - delay;
            if (from < 0) from += size;
            const auto i = static_cast<std::size_t>(from);
            const auto frac = static_cast<float>(from - static_cast<double>(i));
            const float a = line_[i], b = line_[i + 1 < line_.size() ? i + 1 : 0];
            out[static_cast<std::size_t>(t)] = (a + (b - a) * frac) * tapGain;
        }
        // The right side takes the delays inverted, which spreads the chorus wide round the dry
        // voices in the middle.
        const float sum = out[0] + out[1] + out[2];
        left[n] += sum;
        right[n] -= sum;
        if (++at_ == line_.size()) at_ = 0;
    }
    phase_ += step_ * blockFrames;
    if (phase_ >= 1) phase_ -= 1;
}

}  // namespace audio::synth

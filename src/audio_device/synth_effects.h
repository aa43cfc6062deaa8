#pragma once
// The synthesiser's two effects, fed by the voices' sends: a reverb of parallel damped combs and
// diffusing all-passes, and a chorus of three slowly swaying delays. Both turn a mono send into
// stereo that is added to the mix.
#include <array>
#include <vector>

#include "audio_device/synth_voice.h"

namespace audio::synth {

class Reverb {
public:
    explicit Reverb(int rate);
    // Adds the reverb of `send` to left and right.
    void process(const Block& send, Block& left, Block& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float low = 0;  // the damping filter's state
        float run(float in, float feedback, float damp);
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
        float run(float in);
    };
    std::array<Comb, 8> combsLeft_, combsRight_;
    std::array<AllPass, 4> passesLeft_, passesRight_;
};

class Chorus {
public:
    explicit Chorus(int rate);
    void process(const Block& send, Block& left, Block& right);

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    double phase_ = 0;       // of the sway, 0 to 1
    double step_;            // of the phase per frame
    double middle_, depth_;  // the delays' middle and swing, in frames
};

}  // namespace audio::synth

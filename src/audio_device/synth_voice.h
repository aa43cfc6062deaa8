#pragma once
// One voice of the synthesiser: a sample of a soundfont zone played at a note's pitch, shaped by the
// zone's envelopes, LFOs and low-pass filter, and its modulators over the channel's controllers.
// It renders in blocks of blockFrames frames; its slow parameters change once a block.
#include <array>
#include <cstdint>

#include "audio_device/soundfont.h"

namespace audio::synth {

constexpr int blockFrames = 64;
using Block = std::array<float, blockFrames>;

// What a channel's modulators read: its controllers, wheel, pressure and bend range.
struct Channel {
    std::array<std::uint8_t, 128> cc{};
    int pitchWheel = 8192;  // 0 to 16383
    int pressure = 0;
    int bendRange = 2;  // semitones
    int program = 0;
    int parameter = 0x3FFF;  // the registered parameter data entry changes; 0x3FFF: none

    // The General MIDI state a channel starts in, and returns to on a reset.
    void reset();
    // Controllers only, as "reset all controllers" asks.
    void resetControllers();
};

// The four outputs of a block: the dry stereo mix and the mono sends to reverb and chorus.
struct Buses {
    Block left{}, right{}, reverb{}, chorus{};
};

class Voice {
public:
    void start(const soundfont::Zone& zone, const Channel& channel, int channelNumber, int key, int velocity, int rate,
               std::uint64_t age);
    // The channel's controllers changed: the modulated values follow at the next block.
    void follow(const Channel& channel);
    // The key is let go: the envelopes release.
    void release();
    // Ends the voice within a few milliseconds (another note of its exclusive class, or all sound off).
    void cut();
    // Adds the next block to `out`; the voice ends when its sample or its release is over.
    void render(Buses& out);

    bool active() const { return stage_ != Stage::finished; }
    bool released() const { return stage_ == Stage::release || stage_ == Stage::finished; }
    int channel() const { return channel_; }
    int key() const { return struck_; }  // the key struck, which its note-off names
    int exclusiveClass() const { return exclusive_; }
    std::uint64_t age() const { return age_; }
    float loudness() const { return amplitude_; }

    // The envelopes' stages: a voice goes through them in this order, skipping those of no length.
    enum class Stage : std::uint8_t { delay, attack, hold, decay, sustain, release, finished };

private:
    struct Envelope {
        Stage stage = Stage::delay;
        double value = 0;                           // 0 to 1
        double left = 0;                            // blocks still to come in delay and hold
        double attack = 0, decay = 0, release = 0;  // the change of value per block
        double sustain = 0;
        double holdBlocks = 0;
        void start(double delay, double attack, double hold, double decay, double sustain, double release);
        // One block on.
        void step();
        // The release from where the envelope is; `volume`: the release runs on a decibel scale
        // from the level the attack reached.
        void letGo(bool volume);
    };
    struct Lfo {
        double value = 0, step = 0, delay = 0;
        void start(double delayBlocks, double stepPerBlock);
        void advance();
    };

    double value(soundfont::Generator g) const { return values_[g]; }
    void modulate(const Channel& channel);
    void updateFilter(double cutoffCents);
    float sampleAt(double position, bool loops) const;

    const soundfont::Zone* zone_ = nullptr;
    const soundfont::Sample* sample_ = nullptr;
    std::array<double, soundfont::generatorCount> values_{};  // generators with their modulators
    int channel_ = -1, exclusive_ = 0;
    int struck_ = 0, key_ = 0, velocity_ = 0;  // key_ and velocity_: as the zone plays them
    int rate_ = 44100;
    std::uint64_t age_ = 0;
    Stage stage_ = Stage::finished;  // of the volume envelope: the voice's own
    Envelope volume_, modulation_;
    Lfo modLfo_, vibLfo_;
    bool looping_ = false, loopUntilRelease_ = false;
    double position_ = 0;  // in the sample
    double start_ = 0, end_ = 0, loopStart_ = 0, loopEnd_ = 0;
    double rootPitch_ = 0;  // the note's pitch from the zone's tuning, in cents above the sample's own
    float amplitude_ = 0;   // at the end of the last block
    // The filter: a two-pole low-pass, its coefficients for the cut-off of the block.
    double cutoff_ = -1;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    bool filtered_ = false;
};

}  // namespace audio::synth

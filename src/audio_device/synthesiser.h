#pragma once
// A General MIDI synthesiser over the zones of a soundfont bank: sixteen channels (the tenth plays
// percussion), up to `polyphony` voices, and the reverb and chorus the channels send to. It takes
// the channel messages of a song and renders it block by block, as floating-point stereo.
#include <array>
#include <cstdint>

#include "audio_device/midi_file.h"
#include "audio_device/soundfont.h"
#include "audio_device/synth_effects.h"
#include "audio_device/synth_voice.h"

namespace audio::synth {

// The most voices the game's tracks sound at once is 119 (each note takes one or two): 128 play
// every note of them.
constexpr std::size_t polyphony = 128;

// The soundfont bank a channel plays: the tenth channel the percussion bank, every other one bank 0.
constexpr int bankOf(int channel) { return channel == 9 ? 128 : 0; }

class Synthesiser {
public:
    // The bank stays where it is for the synthesiser's life.
    Synthesiser(const soundfont::Bank& bank, int rate);

    void handle(const midi::Event& event);
    // The next block: the mix of every voice and the effects.
    void render(Block& left, Block& right);
    // No voice sounds any more (the effects may still ring for a moment).
    bool silent() const;

private:
    void noteOn(int channel, int key, int velocity);
    void noteOff(int channel, int key);
    void control(int channel, int controller, int value);
    void follow(int channel);
    Voice& freeVoice();

    const soundfont::Bank& bank_;
    int rate_;
    std::array<Channel, 16> channels_{};
    std::array<Voice, polyphony> voices_{};
    std::array<bool, polyphony> pedalHeld_{};  // let go while the sustain pedal was down
    std::uint64_t notes_ = 0;                  // started so far: a voice's age
    std::uint64_t notesHeard_ = 0;             // started before the last block rendered
    Reverb reverb_;
    Chorus chorus_;
};

}  // namespace audio::synth

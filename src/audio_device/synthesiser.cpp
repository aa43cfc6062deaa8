#include "audio_device/synthesiser.h"

#include <algorithm>

namespace audio::synth {

namespace {
constexpr int sustainPedal = 64;
}  // namespace

Synthesiser::Synthesiser(const soundfont::Bank& bank, int rate)
    : bank_(bank), rate_(rate), reverb_(rate), chorus_(rate) {
    for (Channel& c : channels_) c.reset();
}

void Synthesiser::handle(const midi::Event& e) {
    const int channel = e.status & 0x0F;
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    switch (e.status & 0xF0) {
    case 0x80: noteOff(channel, e.data1); break;
    case 0x90:
        if (e.data2 == 0) {
            noteOff(channel, e.data1);
        } else {
            noteOn(channel, e.data1, e.data2);
        }
        break;
    case 0xB0: control(channel, e.data1, e.data2); break;
    case 0xC0: ch.program = e.data1; break;
    case 0xD0:
        ch.pressure = e.data1;
        follow(channel);
        break;
    case 0xE0:
        ch.pitchWheel = e.data2 << 7 | e.data1;
        follow(channel);
        break;
    default: break;  // polyphonic pressure: not heard on a sampled voice
    }
}

// A voice that is free, else the one missed least: a released one before a held one, one already
// heard before one of a note started since the last block (which has no loudness yet: without this a
// chord struck over a full synthesiser would take its own voices and sound one note), the quieter
// before the louder, the older before the newer.
Voice& Synthesiser::freeVoice() {
    const auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active(); });
    if (free != voices_.end()) return *free;
    return *std::min_element(voices_.begin(), voices_.end(), [this](const Voice& a, const Voice& b) {
        if (a.released() != b.released()) return a.released();
        if (const bool aNew = a.age() > notesHeard_, bNew = b.age() > notesHeard_; aNew != bNew) return bNew;
        if (a.loudness() != b.loudness()) return a.loudness() < b.loudness();
        return a.age() < b.age();
    });
}

void Synthesiser::noteOn(int channel, int key, int velocity) {
    const Channel& ch = channels_[static_cast<std::size_t>(channel)];
    const std::vector<soundfont::Zone>* zones = bank_.preset(bankOf(channel), ch.program);
    // A key struck again lets its last note ring out under the new one, pedal or not.
    for (std::size_t v = 0; v < voices_.size(); ++v) {
        if (!voices_[v].active() || voices_[v].channel() != channel || voices_[v].key() != key) continue;
        voices_[v].release();
        pedalHeld_[v] = false;
    }
    if (!zones) return;
    ++notes_;
    for (const soundfont::Zone& zone : *zones) {
        if (!zone.plays(key, velocity)) continue;
        // A note of an exclusive class (an open and a closed hi-hat) silences the others of it.
        if (const int group = zone.gen[soundfont::exclusiveClass]; group != 0)
            for (Voice& v : voices_)
                if (v.active() && v.channel() == channel && v.exclusiveClass() == group && v.age() != notes_) v.cut();
        Voice& voice = freeVoice();
        pedalHeld_[static_cast<std::size_t>(&voice - voices_.data())] = false;
        voice.start(zone, ch, channel, key, velocity, rate_, notes_);
    }
}

void Synthesiser::noteOff(int channel, int key) {
    const bool pedal = channels_[static_cast<std::size_t>(channel)].cc[sustainPedal] >= 64;
    for (std::size_t v = 0; v < voices_.size(); ++v) {
        Voice& voice = voices_[v];
        if (!voice.active() || voice.released() || voice.channel() != channel || voice.key() != key) continue;
        if (pedal) {
            pedalHeld_[v] = true;
        } else {
            voice.release();
        }
    }
}

void Synthesiser::control(int channel, int controller, int value) {
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    const auto each = [&](auto what) {
        for (std::size_t v = 0; v < voices_.size(); ++v)
            if (voices_[v].active() && voices_[v].channel() == channel) what(v);
    };
    switch (controller) {
    case 6:  // data entry of the registered parameter selected: 0 is the pitch wheel's range
        if (ch.parameter == 0) ch.bendRange = value;
        break;
    case 98:
    case 99: ch.parameter = 0x3FFF; break;  // a non-registered parameter: nothing we know
    case 100:
    case 101:
        ch.cc[static_cast<std::size_t>(controller)] = static_cast<std::uint8_t>(value);
        ch.parameter = ch.cc[101] << 7 | ch.cc[100];
        return;
    case 120:  // all sound off
        each([&](std::size_t v) { voices_[v].cut(); });
        return;
    case 121:
        ch.resetControllers();
        each([&](std::size_t v) {
            if (pedalHeld_[v]) voices_[v].release();
            pedalHeld_[v] = false;
        });
        break;
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:  // all notes off, also with the mode changes: as a note-off of every key, so the
               // sustain pedal still holds them
        each([&](std::size_t v) {
            if (ch.cc[sustainPedal] >= 64) {
                pedalHeld_[v] = !voices_[v].released();
            } else {
                voices_[v].release();
            }
        });
        return;
    default: break;
    }
    if (controller != 121) ch.cc[static_cast<std::size_t>(controller)] = static_cast<std::uint8_t>(value);
    if (controller == sustainPedal && value < 64)
        each([&](std::size_t v) {
            if (pedalHeld_[v]) voices_[v].release();
            pedalHeld_[v] = false;
        });
    follow(channel);
}

void Synthesiser::follow(int channel) {
    for (Voice& v : voices_)
        if (v.channel() == channel) v.follow(channels_[static_cast<std::size_t>(channel)]);
}

void Synthesiser::render(Block& left, Block& right) {
    Buses buses;
    for (Voice& v : voices_) v.render(buses);
    notesHeard_ = notes_;
    reverb_.process(buses.reverb, buses.left, buses.right);
    chorus_.process(buses.chorus, buses.left, buses.right);
    left = buses.left;
    right = buses.right;
}

bool Synthesiser::silent() const {
    return std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active(); });
}

}  // namespace audio::synth

#include "audio_device/song_player.h"

#include <algorithm>
#include <cmath>

#include "audio_device/media_error.h"

namespace audio::synth {

namespace {

// The synthesiser's mix at 1 is the loudest sample; the output stands 1.1 dB over that, where the
// game's tracks play as loud as they were trimmed for (their loudest moments near -19.5 LUFS at the
// music's full level, 4.5 LU under the stone's click).
constexpr float fullScale = 32767.0f * 1.138f;

std::vector<midi::Event> eventsOf(std::span<const std::uint8_t> track) {
    std::optional<std::vector<midi::Event>> events = midi::read(track);
    if (!events) throw MediaError("cannot read the MIDI track");
    return std::move(*events);
}

// Every note the song plays, with the program its channel has then.
std::vector<soundfont::Note> notesOf(const std::vector<midi::Event>& events) {
    std::array<std::uint8_t, 16> programs{};
    std::vector<soundfont::Note> notes;
    for (const midi::Event& e : events) {
        const int channel = e.status & 0x0F;
        if ((e.status & 0xF0) == 0xC0) programs[static_cast<std::size_t>(channel)] = e.data1;
        if ((e.status & 0xF0) == 0x90 && e.data2 > 0)
            notes.push_back({static_cast<std::uint8_t>(bankOf(channel)), programs[static_cast<std::size_t>(channel)],
                             e.data1, e.data2});
    }
    return notes;
}

soundfont::Bank bankOf(const std::vector<midi::Event>& events, const std::filesystem::path& font) {
    std::optional<soundfont::Bank> bank = soundfont::Bank::load(font, notesOf(events));
    if (!bank) throw MediaError("cannot load the soundfont " + font.string());
    return std::move(*bank);
}

}  // namespace

SongPlayer::SongPlayer(std::span<const std::uint8_t> track, const std::filesystem::path& font, int rate)
    : events_(eventsOf(track)), bank_(bankOf(events_, font)), synth_(bank_, rate), rate_(rate) {}

// The messages due before the block ends are played at its start.
void SongPlayer::nextBlock() {
    const std::uint64_t blockEnd = frame_ + blockFrames;
    while (next_ < events_.size() &&
           events_[next_].microseconds * static_cast<std::uint64_t>(rate_) / 1000000 < blockEnd)
        synth_.handle(events_[next_++]);
    synth_.render(left_, right_);
    frame_ = blockEnd;
    used_ = 0;
}

void SongPlayer::render(std::int16_t* out, int frames, float gain) {
    const auto sample = [gain](float v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v * gain * fullScale, -32768.0f, 32767.0f)));
    };
    for (int f = 0; f < frames; ++f) {
        if (used_ == blockFrames) nextBlock();
        const auto n = static_cast<std::size_t>(used_++);
        out[2 * f] = sample(left_[n]);
        out[2 * f + 1] = sample(right_[n]);
    }
}

}  // namespace audio::synth

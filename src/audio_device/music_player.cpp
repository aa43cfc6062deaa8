#include "audio_device/music_player.h"

#include <algorithm>
#include <array>
#include <map>

#include "audio_device/media_error.h"
#include "audio_device/mixer.h"
#include "audio_device/mixer_synth.h"
#include "ui/application.h"

namespace audio {

// The one music stream of the mixer, shared by every player. Each play request is numbered; its
// notice is posted to the UI thread once, by whichever comes first: the stop of the track, a new
// request that takes the stream over, or the mixer's finished hook after the track played to its end.
struct MusicStream {
    MediaPlayer* player = nullptr;  // whose request is on the stream
    unsigned request = 0;           // the request on the stream; 0 when none runs
    unsigned lastRequest = 0;
    // Requests whose notice has not been delivered yet, and their players.
    std::map<unsigned, MediaPlayer*> waiting;

    static MusicStream& get() {
        static MusicStream s;
        return s;
    }

    // Called on the audio thread at a track's end: only hand over.
    static void finished() {
        ui::app().post([] { get().trackEnded(); });
    }

    // The end may arrive after the track was stopped or a new track started: only a request whose
    // track is really over is ended here.
    void trackEnded() {
        if (request != 0 && !synth::playing()) end();
    }

    unsigned begin(MediaPlayer* p) {
        player = p;
        request = ++lastRequest;
        waiting[request] = p;
        return request;
    }

    // Ends the running request: its notice follows on the UI thread.
    void end() {
        if (request == 0) return;
        const unsigned ended = request;
        request = 0;
        synth::stop();
        mixer::soundEnded();
        ui::app().post([ended] { get().deliver(ended); });
    }

    void deliver(unsigned ended) {
        const auto it = waiting.find(ended);
        if (it == waiting.end()) return;  // its player is gone
        MediaPlayer* p = it->second;
        waiting.erase(it);
        if (p->onNotify) p->onNotify(*p);
    }

    void forget(MediaPlayer* p) {
        std::erase_if(waiting, [p](const auto& entry) { return entry.second == p; });
        if (player == p) {
            player = nullptr;
            request = 0;
        }
    }
};

MediaPlayer::~MediaPlayer() {
    close();
    MusicStream::get().forget(this);
}

// Only the track is looked at: the audio device opens when it plays. A track without a soundfont
// to play it with counts as a machine without a MIDI device.
void MediaPlayer::open() {
    close();
    constexpr std::array<std::uint8_t, 4> midiHead{'M', 'T', 'h', 'd'};
    if (track.size() < midiHead.size()) throw MediaError("cannot open " + trackName + ": no track");
    if (!std::equal(midiHead.begin(), midiHead.end(), track.begin()))
        throw MediaError("cannot open " + trackName + ": not a standard MIDI file");
    if (mixer::soundFont().empty()) throw NoAudioDevice("no General MIDI soundfont can be read to play " + trackName);
    open_ = true;
}

void MediaPlayer::close() {
    stop();
    open_ = false;
}

void MediaPlayer::play() {
    if (!open_) throw MediaError("no track open in the player for " + trackName);
    if (playing()) return;
    MusicStream& stream = MusicStream::get();
    stream.end();
    try {
        mixer::open();
        synth::play(track, &MusicStream::finished);
    } catch (const MediaError&) {
        mixer::soundEnded();
        throw;
    }
    stream.begin(this);
}

// Also ends a request whose track has just run out and whose end the hook has not reported yet.
void MediaPlayer::stop() {
    MusicStream& stream = MusicStream::get();
    if (stream.player != this || stream.request == 0) return;
    stream.end();
}

void MediaPlayer::fadeOut(int milliseconds) {
    const MusicStream& stream = MusicStream::get();
    if (stream.player != this || stream.request == 0) return;
    synth::fadeOut(milliseconds);
}

void MediaPlayer::rewind() { stop(); }

bool MediaPlayer::playing() const {
    const MusicStream& stream = MusicStream::get();
    return stream.player == this && stream.request != 0 && synth::playing();
}

}  // namespace audio

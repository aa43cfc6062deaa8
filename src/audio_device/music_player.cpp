#include "audio_device/music_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

    // Called on the audio thread at a track's end (and inside Mix_HaltMusic): only hand over.
    static void finished() {
        ui::app().post([] { get().trackEnded(); });
    }

    // The hook also fires for stops that have posted their notice already, and may arrive after a new
    // track started: only a request whose track is really over is ended here.
    void trackEnded() {
        if (request != 0 && !player->sounding()) end();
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
        player->unload();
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

_Mix_Music* MediaPlayer::load() const {
    _Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(track.data(), static_cast<int>(track.size())), 1);
    if (!music) throw MediaError("cannot open " + trackName + ": " + SDL_GetError());
    return music;
}

void MediaPlayer::unload() {
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    if (midi_) synth::stop();
}

bool MediaPlayer::sounding() const { return midi_ ? synth::playing() : Mix_PlayingMusic() != 0; }

// Only the track is looked at: the audio device opens when it plays. A MIDI track without a
// soundfont to play it with counts as a machine without a MIDI device.
void MediaPlayer::open() {
    close();
    constexpr std::array<std::uint8_t, 4> midiHead{'M', 'T', 'h', 'd'};
    if (track.size() < midiHead.size()) throw MediaError("cannot open " + trackName + ": no track");
    midi_ = std::equal(midiHead.begin(), midiHead.end(), track.begin());
    if (midi_ && mixer::soundFont().empty())
        throw NoAudioDevice("no General MIDI soundfont can be read to play " + trackName);
    if (midi_) synth::expect(track);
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
    if (stream.request != 0) {
        Mix_HaltMusic();
        stream.end();
    }
    try {
        mixer::open();
        if (midi_) {
            synth::play(track, &MusicStream::finished);
            stream.begin(this);
            return;
        }
        Mix_HookMusicFinished(&MusicStream::finished);
        music_ = load();
    } catch (const MediaError&) {
        mixer::soundEnded();
        throw;
    }
    const unsigned request = stream.begin(this);
    if (Mix_PlayMusic(music_, 1) != 0) {
        stream.waiting.erase(request);
        stream.request = 0;
        unload();
        mixer::soundEnded();
        throw MediaError("cannot play " + trackName + ": " + SDL_GetError());
    }
}

// Also ends a request whose track has just run out and whose end the hook has not reported yet.
void MediaPlayer::stop() {
    MusicStream& stream = MusicStream::get();
    if (stream.player != this || stream.request == 0) return;
    if (!midi_) Mix_HaltMusic();
    stream.end();
}

void MediaPlayer::rewind() { stop(); }

bool MediaPlayer::playing() const {
    const MusicStream& stream = MusicStream::get();
    return stream.player == this && stream.request != 0 && sounding();
}

}  // namespace audio

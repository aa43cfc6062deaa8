#pragma once
// A media player for one track held in memory, over the single music stream of our audio output. Several
// players may exist; one plays at a time: a player that starts while another one plays stops that
// one first. Every play request ends with exactly one notice, on the UI thread, whether the track
// played to its end or was stopped. A track is decoded only while it plays, on an audio device that
// is open only then; MIDI tracks play on the one synthesiser, which keeps the soundfont loaded while
// the device is open.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct _Mix_Music;

namespace audio {

class MediaPlayer {
public:
    MediaPlayer() = default;
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // The track the player opens: the bytes of a MIDI file, or of any other format the mixer reads,
    // which stay as they are while the player has them; and its name for messages.
    std::span<const std::uint8_t> track;
    std::string trackName;

    // Makes sure there is a track, and that a MIDI track has a soundfont to be played with (else
    // NoAudioDevice). The audio device is left alone. Throws MediaError.
    void open();
    // A playing track stops first.
    void close();
    bool isOpen() const { return open_; }

    // Plays the track from its start. A request while the player plays already changes nothing.
    // Throws MediaError when it is not open or cannot play.
    void play();
    // Stops a playing track; the notice of its play request follows.
    void stop();
    // Back to the start of the track; a playing track stops. MIDI cannot seek in our mixer, so a
    // stopped track always starts again from the beginning: the game rewinds after every stop anyway.
    void rewind();
    bool playing() const;

    // The end of a play request: the track played to its end, or it was stopped.
    std::function<void(MediaPlayer&)> onNotify;

private:
    friend struct MusicStream;
    // The decoded track, or throws MediaError.
    _Mix_Music* load() const;
    void unload();
    // The track is still coming out of the mixer or the synthesiser.
    bool sounding() const;

    bool open_ = false;
    bool midi_ = false;            // the track is a standard MIDI file and needs the soundfont
    _Mix_Music* music_ = nullptr;  // while the track is on the stream
};

}  // namespace audio

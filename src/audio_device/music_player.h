#pragma once
// A media player for one MIDI track held in memory, over the single music stream of our audio output.
// Several players may exist; one plays at a time: a player that starts while another one plays stops
// that one first. Every play request ends with exactly one notice, on the UI thread, whether the
// track played to its end or was stopped. A track plays on the one synthesiser, on an audio device
// that is open only while something sounds; it reads what it plays of the soundfont when it starts.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace audio {

class MediaPlayer {
public:
    MediaPlayer() = default;
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // The track the player opens: the bytes of a standard MIDI file, which stay as they are while
    // the player has them; and its name for messages.
    std::span<const std::uint8_t> track;
    std::string trackName;

    // Makes sure there is a MIDI track, and a soundfont to play it with (else NoAudioDevice). The
    // audio device is left alone. Throws MediaError.
    void open();
    // A playing track stops first.
    void close();
    bool isOpen() const { return open_; }

    // Plays the track from its start. A request while the player plays already changes nothing.
    // Throws MediaError when it is not open or cannot play.
    void play();
    // Stops a playing track; the notice of its play request follows.
    void stop();
    // Fades a playing track out over `milliseconds`; the notice of its play request follows once it
    // is silent.
    void fadeOut(int milliseconds);
    // Back to the start of the track; a playing track stops. MIDI cannot seek on our synthesiser, so a
    // stopped track always starts again from the beginning: the game rewinds after every stop anyway.
    void rewind();
    bool playing() const;

    // The end of a play request: the track played to its end, or it was stopped.
    std::function<void(MediaPlayer&)> onNotify;

private:
    friend struct MusicStream;

    bool open_ = false;
};

}  // namespace audio

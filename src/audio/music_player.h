#pragma once
// A media player for one track file, over the single music stream of our audio output. Several
// players may exist; one plays at a time: a player that starts while another one plays stops that
// one first. Every play request ends with exactly one notice, on the UI thread, whether the track
// played to its end or was stopped.
#include <cstdint>
#include <filesystem>
#include <functional>

struct _Mix_Music;

namespace audio {

class MediaPlayer {
public:
    MediaPlayer() = default;
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // The track the player opens (a MIDI file, or any other format the mixer reads).
    std::filesystem::path fileName;

    // Opens the audio device if needed and loads fileName. Throws MediaError.
    void open();
    // Frees the track; a playing one stops first.
    void close();
    bool isOpen() const { return music_ != nullptr; }

    // Plays from the current position: the start, or where a stop left it. A request while the
    // player plays already changes nothing. Throws MediaError when it is not open or cannot play.
    void play();
    // Stops a playing track and keeps its position; the notice of its play request follows.
    void stop();
    // Back to the start of the track; a playing track stops.
    void rewind();
    bool playing() const;

    // The end of a play request: the track played to its end, or it was stopped.
    std::function<void(MediaPlayer&)> onNotify;

private:
    friend struct MusicStream;
    // Adds the time played since the last start to the position.
    void holdPosition();

    _Mix_Music* music_ = nullptr;
    double position_ = 0;            // seconds into the track where the next play starts
    std::uint64_t startedAt_ = 0;    // SDL ticks of the last start
};

}  // namespace audio

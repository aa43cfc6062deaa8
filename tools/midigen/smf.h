#pragma once
// A small writer of standard MIDI files: tracks collect notes and events at absolute ticks and are
// encoded with running status; a song can be filled to an exact byte size with text events.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace midigen {

class Track {
public:
    explicit Track(std::string_view name);

    void text(std::uint32_t tick, std::string_view text);
    void tempo(std::uint32_t tick, double beatsPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void keySignature(std::uint32_t tick, int sharps, bool minor);
    void program(std::uint32_t tick, int channel, int program);
    void control(std::uint32_t tick, int channel, int controller, int value);
    void pitchBend(std::uint32_t tick, int channel, int value);  // -8192 .. 8191
    // A note from tick to tick + length. A later note of the same key and channel cuts an earlier
    // one that would still sound, so that no note-off ends the wrong note.
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    // Turns every channel volume (controller 7) of the track up or down by `decibels`. General MIDI
    // takes a channel volume v as 40 log10(v / 127) dB, so each value is scaled by 10^(dB / 40).
    void trimVolume(double decibels);

    // The complete MTrk chunk, ending with the end-of-track event after the last note.
    std::vector<std::uint8_t> encode() const;

private:
    struct Event {
        std::uint32_t tick;
        int order;  // at one tick: meta events, then note-offs, then controls, then note-ons
        std::size_t sequence;
        std::vector<std::uint8_t> bytes;
    };
    struct Note {
        std::uint32_t tick, length;
        int channel, key, velocity;
    };
    void add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
    void meta(std::uint32_t tick, std::uint8_t type, std::string_view data);
    std::vector<Event> events_;
    std::vector<Note> notes_;
};

struct Song {
    int format = 1;
    int division = 192;  // ticks per quarter note
    std::vector<Track> tracks;

    std::vector<std::uint8_t> encode() const;
};

// Adds to the first track, at its start, a selection of the given program notes whose text events
// make the encoded song exactly `bytes` long. Throws when the music alone is too long or no
// selection fits exactly.
void fillWithNotes(Song& song, std::size_t bytes, const std::vector<std::string>& notes);

}  // namespace midigen

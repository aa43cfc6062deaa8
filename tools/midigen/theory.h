#pragma once
// Pitches, chords, scales and a compact notation for melodies and chord charts.
#include <cstdint>
#include <string_view>
#include <vector>

namespace midigen {

// "c4" is middle C (60); "f#3", "bb2", "eb5".
int pitch(std::string_view name);

struct Chord {
    int root = 0;                // pitch class 0 .. 11
    int bass = 0;                // pitch class of the lowest note (the root unless "C/G")
    std::vector<int> intervals;  // semitones above the root, ascending, starting with 0
    bool has(int pitchClass) const;
};

// "F", "Am", "C7", "Bbmaj7", "F#m7b5", "G/B", "Dm9", "Esus4", "Adim7" ...
Chord chord(std::string_view symbol);

// `count` notes of the chord in close position, in the inversion whose average lies nearest
// `centre`. When the chord has more tones than that, the third and seventh are kept before the
// ninth, the fifth and the root.
std::vector<int> voicing(const Chord& chord, int centre, int count);
// The lowest note of the chord's bass pitch class at or above `low`.
int bassNote(const Chord& chord, int low);
// The chord's pitch class nearest to `key` among the tones of the chord (ties go down).
int nearestChordTone(const Chord& chord, int key);
// The highest chord tone at least `gap` semitones below `key`.
int chordToneBelow(const Chord& chord, int key, int gap);

// A major or minor scale for diatonic steps.
struct Scale {
    int tonic;  // pitch class
    bool minor;
    // The key `steps` scale degrees above (or below, if negative) a key that is in the scale.
    int step(int key, int steps) const;
    bool contains(int key) const;
};

struct Note {
    std::uint32_t tick;
    std::uint32_t length;
    int key;        // -1 for a rest
    int accent;     // velocity added: '>' accents, '-' softens
    double legato;  // share of the length that sounds
};

// A melody in the notation "c5q e5e. f5s | g5h+e r e" : pitch or r (rest), then durations
// w h q e s, each optionally dotted (.) or triplet (t), joined by + for ties; then optional '>'
// (accent), '-' (soft) and '!' (staccato). Bar lines '|' must fall on multiples of barTicks when
// that is not zero; a note tied into the next bar leaves its bar line out.
std::vector<Note> melody(std::string_view text, std::uint32_t start, int division, std::uint32_t barTicks = 0);

struct ChordSpan {
    std::uint32_t tick;
    std::uint32_t length;
    Chord chord;
};
// A chord chart "F | Am | Bb C7 | ..." : bars separated by '|', the chords of a bar sharing it
// equally; "%" repeats the previous bar.
std::vector<ChordSpan> chart(std::string_view text, std::uint32_t start, std::uint32_t barTicks);
// The chord sounding at tick (the last one for ticks past the end).
const Chord& chordAt(const std::vector<ChordSpan>& chart, std::uint32_t tick);

}  // namespace midigen

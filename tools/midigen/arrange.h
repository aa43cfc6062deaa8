#pragma once
// Helpers shared by the pieces: setting up an instrument, playing a melody with living dynamics,
// sustained chords, bass lines and expression swells.
#include "smf.h"
#include "theory.h"

#include <cstdint>
#include <vector>

namespace midigen {

// A small deterministic random source, so that every run writes the same files.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int between(int low, int high);  // inclusive
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::uint32_t state_;
};

struct Instrument {
    Track* track;
    int channel;
};

// Program, volume, pan and the effect sends of a channel, at tick.
void setUp(Instrument in, std::uint32_t tick, int program, int volume, int pan, int reverb, int chorus = 0);

// Plays notes transposed by `transpose` semitones. Velocity: base + the note's accent + a lift on
// the first beat of each bar + a little variation from dice.
void play(Instrument in, const std::vector<Note>& notes, int base, Dice& dice, std::uint32_t barTicks,
          int transpose = 0);
// The same melody a third or sixth below in the harmony: for each note the highest chord tone at
// least `gap` semitones lower.
void playHarmony(Instrument in, const std::vector<Note>& notes, const std::vector<ChordSpan>& chart, int gap, int base,
                 Dice& dice, std::uint32_t barTicks);

// Each chord held for its span in close position around `centre`.
void sustain(Instrument in, const std::vector<ChordSpan>& chart, int centre, int count, int velocity, Dice& dice);

// Expression (controller 11) moving from `from` to `to` between two ticks, one event every step.
void expression(Instrument in, std::uint32_t begin, std::uint32_t end, int from, int to, std::uint32_t step);
// Phrasing of a singing voice: each long note swells a little and relaxes, as a player would
// shape it; short notes keep an even level. One expression event every step at most.
void phrasing(Instrument in, const std::vector<Note>& tune, std::uint32_t longNote, std::uint32_t step);
// A breath over every chord span: expression rising from low to high and falling back.
void breathe(Instrument in, const std::vector<ChordSpan>& chart, int low, int high, std::uint32_t step);

}  // namespace midigen

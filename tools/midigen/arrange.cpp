/*
 * Turns note lists and chord charts into track events. Melodies go through play or playHarmony,
 * held chords through sustain, and all three draw small velocity changes from the caller's Dice,
 * so the order of calls affects the result. The swell functions write only controller 11 and can
 * be laid over notes already written. Positions are absolute ticks, so sections can be placed one
 * after another.
 */
#include "arrange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace midigen {

// A xorshift step, then the remainder moved into the range: for -4 to 4 the remainder by 9 gives 0
// to 8, less 4. high must not be below low, and a state of 0 would stay 0.
int Dice::between(int low, int high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + static_cast<int>(state_ % static_cast<std::uint32_t>(high - low + 1));
}

void setUp(Instrument in, std::uint32_t tick, int program, int volume, int pan, int reverb, int chorus) {
    in.track->program(tick, in.channel, program);
    in.track->control(tick, in.channel, 7, volume);
    in.track->control(tick, in.channel, 10, pan);
    in.track->control(tick, in.channel, 91, reverb);
    in.track->control(tick, in.channel, 93, chorus);
    // Expression starts at its maximum, so the volume alone sets the level until a swell function
    // writes a lower value.
    in.track->control(tick, in.channel, 11, 127);
}

namespace {
// With base 86 and no accent, a note on the first beat gets 92, give or take 4. barTicks of 0
// turns the lift off. The lower limit is 1 because MIDI reads velocity 0 as a note-off.
int velocityOf(const Note& note, int base, Dice& dice, std::uint32_t barTicks) {
    const bool downbeat = barTicks != 0 && note.tick % barTicks == 0;
    return std::clamp(base + note.accent + (downbeat ? 6 : 0) + dice.between(-4, 4), 1, 127);
}

std::uint32_t sounding(const Note& note) {
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(note.length * note.legato));
}
}  // namespace

void play(Instrument in, const std::vector<Note>& notes, int base, Dice& dice, std::uint32_t barTicks, int transpose) {
    for (const Note& note : notes) {
        // A negative key is a rest: it writes nothing and uses no dice throw.
        if (note.key < 0) continue;
        in.track->note(note.tick, sounding(note), in.channel, note.key + transpose,
                       velocityOf(note, base, dice, barTicks));
    }
}

void playHarmony(Instrument in, const std::vector<Note>& notes, const std::vector<ChordSpan>& chart, int gap, int base,
                 Dice& dice, std::uint32_t barTicks) {
    for (const Note& note : notes) {
        if (note.key < 0) continue;
        // The chord is looked up where the note starts, so a note held across a change keeps its
        // first harmony.
        const int key = chordToneBelow(chordAt(chart, note.tick), note.key, gap);
        in.track->note(note.tick, sounding(note), in.channel, key, velocityOf(note, base, dice, barTicks));
    }
}

void sustain(Instrument in, const std::vector<ChordSpan>& chart, int centre, int count, int velocity, Dice& dice) {
    for (const ChordSpan& span : chart) {
        for (int key : voicing(span.chord, centre, count)) {
            // Letting go 4 ticks early frees a key that the next chord strikes again; spans must
            // be longer than that. Velocity is not clamped here.
            in.track->note(span.tick, span.length - 4, in.channel, key, velocity + dice.between(-3, 3));
        }
    }
}

// The end tick is excluded, so the last event falls short of `to`: 0 to 100 over 100 ticks in
// steps of 25 writes 0, 25, 50, 75. step must be above 0.
void expression(Instrument in, std::uint32_t begin, std::uint32_t end, int from, int to, std::uint32_t step) {
    int last = -1;
    for (std::uint32_t tick = begin; tick < end; tick += step) {
        const double x = static_cast<double>(tick - begin) / static_cast<double>(end - begin);
        const int value = static_cast<int>(std::lround(from + (to - from) * x));
        if (value != last) in.track->control(tick, in.channel, 11, value);
        last = value;
    }
}

void phrasing(Instrument in, const std::vector<Note>& tune, std::uint32_t longNote, std::uint32_t step) {
    for (const Note& note : tune) {
        if (note.key < 0) continue;
        if (note.length < longNote) {
            in.track->control(note.tick, in.channel, 11, 104);
            continue;
        }
        int last = -1;
        for (std::uint32_t t = 0; t < note.length; t += step) {
            const double x = static_cast<double>(t) / static_cast<double>(note.length);
            // Rising to the loudest point at 60 % of the note, then easing back.
            const double shape = x < 0.6 ? x / 0.6 : 1.0 - (x - 0.6) / 0.4 * 0.6;
            // Runs from 94 up to 118 and back to about 104, the level short notes get, so a long
            // note leads into a short one without a jump.
            const int value = static_cast<int>(std::lround(94 + 24 * shape));
            if (value != last) in.track->control(note.tick + t, in.channel, 11, value);
            last = value;
        }
    }
}

// Half a sine wave per span: from 70 to 96 it passes 88 at a quarter and peaks at the middle.
// Resetting `last` makes each span start with an event.
void breathe(Instrument in, const std::vector<ChordSpan>& chart, int low, int high, std::uint32_t step) {
    for (const ChordSpan& span : chart) {
        int last = -1;
        for (std::uint32_t t = 0; t < span.length; t += step) {
            const double x = static_cast<double>(t) / static_cast<double>(span.length);
            const int value = static_cast<int>(std::lround(low + (high - low) * std::sin(std::numbers::pi * x)));
            if (value != last) in.track->control(span.tick + t, in.channel, 11, value);
            last = value;
        }
    }
}

}  // namespace midigen

// An easy-going rag in C major in 2/4: intro, two strains in C and G, a trio in F and a short coda,
// for stride piano, banjo, tuba, a few horns, xylophone and a light drum kit.
#include "arrange.h"
#include "pieces.h"

namespace midigen {
namespace {

// Builds a complete two-beat rag as MIDI tracks from chord strings and tune strings. ragtime()
// walks through the form strain by strain: it parses a chord string and a tune string at the
// running tick, hands the results to the helpers for piano, band and drums, then moves the tick on
// by the strain's length. The helpers write notes straight into tracks that ragtime() owns and
// draw small loudness variations from one shared Dice. At the end the tracks are moved into the
// returned Piece, so notes must be written before that step.
constexpr int tpq = 192;
// In ticks a semiquaver is 192 / 4 = 48, a quaver 96 and a 2/4 bar 384. The helpers test beats
// with tick % tpq, which works because the strains start on whole bars counted from tick 0.
constexpr std::uint32_t sixteenth = tpq / 4;
constexpr std::uint32_t eighth = tpq / 2;
constexpr std::uint32_t bar = 2 * tpq;
// Expression curves move in steps this small, so that swells are smooth.
constexpr std::uint32_t curve = 10;  // ticks  // ticks  // ticks  // ticks  // ticks  // ticks  // ticks

constexpr const char* introChords = "Ab7 | G7 | C | G7";
constexpr const char* introTune =
    "ab5s g5s f#5s g5s ab5s g5s f#5s g5s | g5s f5s e5s d5s c5s b4s a4s g4s | c5e e5e g5e c6e | b5q rq";
// Bars are divided by |, and a bar may name two chords, as D7 G7 does. The strain has 16 bars here
// and in its tune, and ragtime() advances by 16 bars after it, so a change in length must be made
// in all three places.
constexpr const char* aChords = "C | C | G7 | C | C | C7 | F | Fm | C/G | A7 | D7 | G7 | C | A7 | D7 G7 | C";
// The lengths in a bar must add up to eight semiquavers. The first bar is s e s s e s, which is 1
// + 2 + 1 + 1 + 2 + 1 = 8, or 384 ticks.
constexpr const char* aTune =
    "g5s e5e c5s e5s g5e c6s | e6e d6s c6e a5s g5e | f5s d5e b4s d5s f5e g5s | e5q rs g5s a5s b5s | "
    "c6s g5e e5s g5s c6e e6s | g6e e6s bb5e g5s e5e | a5s f5e c5s f5s a5e c6s | ab5e f5s c5e ab4s c5e | "
    "e5s g5e c6s e6s c6e g5s | c#6e a5s e5e g5s a5e | f#5s a5e d6s c6s a5e f#5s | g5e b5s d6e f6s d6e | "
    "e6s c6e g5s e5s g5e c6s | c#6e e6s g6e e6s c#6e | d6s a5e f#5s g5s f5e d5s | c6q c5e rs g5s";
constexpr const char* bChords = "G | G | D7 | G | G | E7 | Am | Am | D7 | D7 | G | G | A7 | A7 | D7 | G7";
constexpr const char* bTune =
    "d6e b5s g5e d5s g5e | b5s a5s g5s a5s b5e d6e | c6e a5s f#5e d5s f#5e | g5q d5q | "
    "b4s d5e g5s b5s d6e g6s | g#6e e6s d6e b5s g#5e | a5s c6e e6s a6e e6e | c6s b5s a5s g#5s a5q | "
    "f#5s a5e d6s c6e a5e | f#5e e5s d5e c5s a4e | b4s d5e g5s b5e d6e | b5q rs d6s e6s f#6s | "
    "g6e e6s c#6e a5s g5e | e5s g5e a5s c#6e e6e | d6s c6e a5s f#5e d5e | g5e f5s d5e b4s g4e";
constexpr const char* trioChords = "F | F | C7 | F | F | F7 | Bb | Bbm | F/C | D7 | G7 | C7 | F | D7 | G7 C7 | F";
constexpr const char* trioTune =
    "a5q. g5s f5s | c6e a5s f5e c5s f5e | g5q. f5s e5s | f5e a5s c6e f6s c6e | "
    "a5q. bb5s c6s | eb6e c6s a5e f5s eb5e | d6q. c6s bb5s | db6e bb5s f5e db5s f5e | "
    "c6q. a5s f5s | f#5e a5s d6e c6s a5e | b5q. a5s g5s | bb5e g5s e5e c5s e5e | "
    "f5s a5e c6s f6e c6e | f#6e d6s c6e a5s f#5e | g5s b5e d6s e6s g5e bb5s | a5q f5q";
constexpr const char* codaChords = "C | A7 | D7 G7 | C";
constexpr const char* codaTune = "e6s c6e g5s e5s g5e c6s | c#6e a5s e5e g5s a5e | f#5s a5e d6s g5s b5e f6s | c6q c5q";

// These are General MIDI percussion keys: on the drum channel, 9 counted from zero, the key number
// picks the instrument instead of a pitch.
enum Drum { kick = 36, snare = 38, hihat = 42, crash = 49, ride = 51, tambourine = 54, woodblock = 76 };

// The right hand: the tune doubled an octave lower, a chord tone filling the longer notes.
void rightHand(Instrument in, const std::vector<Note>& tune, const std::vector<ChordSpan>& chart, int loud,
               Dice& dice) {
    for (const Note& n : tune) {
        // A negative key marks a rest. It has to be skipped before the octave and the chord tone
        // are worked out from it.
        if (n.key < 0) continue;
        // Sounding for 85 percent of the written length detaches the notes: a quaver of 96 ticks
        // is cut from 81.6 to 81.
        const auto length = static_cast<std::uint32_t>(n.length * 0.85);
        // Notes off the beat get 6 more, which brings out the syncopation. The dice are thrown
        // once per tune note, so the octave and the inner note keep a fixed distance of 8 and 14
        // below the melody.
        const int v = loud + n.accent + (n.tick % tpq == 0 ? 0 : 6) + dice.between(-4, 4);
        in.track->note(n.tick, length, in.channel, n.key, v);
        in.track->note(n.tick, length, in.channel, n.key - 12, v - 8);
        // Semiquavers get the bare octave; a third note is considered from a quaver upwards.
        if (n.length >= eighth) {
            const int inner = chordToneBelow(chordAt(chart, n.tick), n.key, 3);
            // The inner note must lie above the lower octave. If it were equal, the same key would
            // be struck twice at the same tick on one channel.
            if (inner > n.key - 12) in.track->note(n.tick, length, in.channel, inner, v - 14);
        }
    }
}

// The stride left hand: bass octaves on the beats (root, then fifth), chords between them.
void stride(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    // The chart must hold at least one chord, since front() and back() of an empty vector are
    // undefined. Positions are counted from its first tick, so a chart cut short at the front
    // still has to start on a bar line.
    const std::uint32_t begin = chart.front().tick;
    const std::uint32_t end = chart.back().tick + chart.back().length;
    for (std::uint32_t tick = begin; tick < end; tick += eighth) {
        const Chord& chord = chordAt(chart, tick);
        // The quaver within the bar, 0 to 3. At 576 ticks from the start, 576 % 384 = 192 and 192
        // / 96 = 2, the second beat. Even positions take the bass, odd ones the chord.
        const std::uint32_t position = (tick - begin) % bar / eighth;
        if (position % 2 == 0) {
            int bass = bassNote(chord, 36);
            // The addresses are compared, not the contents, so this asks whether both beats fall
            // in the same entry of the chart. In a bar such as D7 G7 they do not, and the second
            // beat takes the new chord's own bass. Testing the position first keeps tick - 2 *
            // eighth from reaching back before the chart.
            const bool held = position == 2 && &chordAt(chart, tick - 2 * eighth) == &chord;
            // The second bass is seven semitones up, or the same note an octave lower when that
            // would pass 47. From 36 it goes to 43; from 41 it would reach 48, so it drops to 36.
            if (held) bass = bass + 7 > 47 ? bass - 5 : bass + 7;
            in.track->note(tick, eighth - 8, in.channel, bass, loud + dice.between(-3, 3));
            in.track->note(tick, eighth - 8, in.channel, bass + 12, loud - 6 + dice.between(-3, 3));
        } else {
            // The chords stop 16 ticks before the next bass and the basses 8 ticks before the next
            // chord, which leaves a small gap between strokes.
            for (int key : voicing(chord, 57, 3))
                in.track->note(tick, eighth - 16, in.channel, key, loud - 14 + dice.between(-3, 3));
        }
    }
}

// Chords on every quaver, the off-beats accented: the banjo's strum or the strings' pizzicato.
void offBeats(Instrument in, const std::vector<ChordSpan>& chart, int centre, int count, int loud, Dice& dice) {
    const std::uint32_t begin = chart.front().tick;
    const std::uint32_t end = chart.back().tick + chart.back().length;
    for (std::uint32_t tick = begin; tick < end; tick += eighth) {
        // Counting quavers from the start of the chart, the odd ones lie between the beats. They
        // sound at the full level and the beats 20 below it, each note for half a quaver.
        const bool off = (tick - begin) / eighth % 2 == 1;
        for (int key : voicing(chordAt(chart, tick), centre, count)) {
            in.track->note(tick, eighth / 2, in.channel, key, (off ? loud : loud - 20) + dice.between(-4, 4));
        }
    }
}

// The banjo's strum: the chord on every semiquaver, the off-beat quavers ringing out loudest.
void strum(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    const std::uint32_t begin = chart.front().tick;
    const std::uint32_t end = chart.back().tick + chart.back().length;
    // One entry for each semiquaver of a beat. With a level of 70 the strokes come at 54, 46, 70
    // and 46 before the dice, so the third, halfway through the beat, stands out.
    static constexpr int accents[] = {-16, -24, 0, -24};
    for (std::uint32_t tick = begin; tick < end; tick += sixteenth) {
        const int accent = accents[(tick - begin) / sixteenth % 4];
        for (int key : voicing(chordAt(chart, tick), 62, 4)) {
            in.track->note(tick, sixteenth - 6, in.channel, key, loud + accent + dice.between(-4, 4));
        }
    }
}

// The tuba: root on the first beat, fifth on the second.
void tuba(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    const std::uint32_t begin = chart.front().tick;
    const std::uint32_t end = chart.back().tick + chart.back().length;
    for (std::uint32_t tick = begin; tick < end; tick += tpq) {
        const Chord& chord = chordAt(chart, tick);
        const int root = bassNote(chord, 31);
        // True on the second beat if the chart entry has not changed since the first; a new chord
        // there gets its own bass note instead. The bar test must come first: at tick 0 the
        // subtraction would wrap round, as ticks are unsigned.
        const bool second = (tick - begin) % bar != 0 && &chordAt(chart, tick - tpq) == &chord;
        in.track->note(tick, tpq - 30, in.channel, second ? root + 7 : root,
                       loud + (second ? -6 : 0) + dice.between(-3, 3));
    }
}

// The trombone: a chord tone near the middle of its range held through each harmony, sliding up
// into every one.
void trombone(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const ChordSpan& span = chart[i];
        // Aiming at the same centre, 52, for every chord keeps the held notes close together, so
        // the line moves by small steps rather than following the roots.
        const int guide = nearestChordTone(span.chord, 52);
        in.track->note(span.tick, span.length - 24, in.channel, guide, loud + dice.between(-3, 3));
        {
            // Nine bends 12 ticks apart climb from -8192, the lowest value, to 0 over one quaver:
            // step 4 gives -4096 and step 8 gives 0. The last step must be included, because a
            // bend stays on the channel and the held note would otherwise remain flat.
            for (std::uint32_t step = 0; step <= 8; ++step) {
                in.track->pitchBend(span.tick + step * 12, in.channel, -8192 + static_cast<int>(step) * 1024);
            }
        }
    }
}

// A clarinet obbligato: quavers weaving up and down through the chord tones above the tune's
// register, turning at the edges of the range.
void obbligato(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    const std::uint32_t begin = chart.front().tick;
    const std::uint32_t end = chart.back().tick + chart.back().length;
    // The key and the direction carry over from chord to chord, so the line goes on from where it
    // was when the harmony changes.
    int key = 72;
    int direction = 1;
    for (std::uint32_t tick = begin; tick < end; tick += eighth) {
        const Chord& chord = chordAt(chart, tick);
        // Moves at least one semitone, then on to the next chord tone in the current direction.
        // The loop ends only if the chord has a tone to find.
        do key += direction;
        while (!chord.has(key));
        // The line stays within 70 to 86. On a C chord it climbs 76, 79, 84; the next tone, 88, is
        // too high, so the direction flips and the search comes back down to 84, which is struck
        // again before the line descends.
        if (key > 86 || key < 70) {
            direction = -direction;
            // The range spans 17 semitones, more than an octave, so a tone of the chord turns up
            // inside it on the way back.
            do key += direction;
            while (!chord.has(key) || key > 86 || key < 70);
        }
        in.track->note(tick, eighth - 10, in.channel, key, loud + (tick % tpq == 0 ? 0 : 6) + dice.between(-4, 4));
    }
}

// Borrowed pointers to the tracks that the drum parts are written to. The tracks belong to
// ragtime() and must stay where they are while the kit is in use. There is no separate track for
// the ride cymbal, which goes into the crash track.
struct Kit {
    Track* kick;
    Track* snare;
    Track* hihat;
    Track* woodblock;
    Track* crash;
    Track* tambourine;
};

// The drums over a stretch of bars: kick on the beats, the snare on the second with ghost notes,
// the hi-hat in quavers or semiquavers, and the woodblock in the 3-3-2 rhythm when wanted.
struct Groove {
    // Callers fill this struct by position, as in {true, true, false, false}, so reordering the
    // fields would silently change the grooves.
    bool semiquaverHihat;
    bool woodblock;
    bool tambourine;
    bool ride;  // the ride cymbal on the beats, for the fuller strains
};

// Works on a grid of eight semiquavers to the bar, with the beats at 0 and 4. Parts that a groove
// switches off throw no dice, so changing a groove also changes the variations of what is written
// afterwards.
void drums(Kit kit, std::uint32_t begin, int bars, int loud, Groove groove, Dice& dice) {
    // One crash marks the start of the stretch; it is not repeated in later bars.
    kit.crash->note(begin, tpq, 9, crash, loud + 4);
    for (int b = 0; b < bars; ++b) {
        const std::uint32_t t = begin + static_cast<std::uint32_t>(b) * bar;
        kit.kick->note(t, eighth, 9, kick, loud + dice.between(-3, 3));
        kit.kick->note(t + tpq, eighth, 9, kick, loud - 10 + dice.between(-3, 3));
        // In the last bar the fill replaces both the second-beat stroke and the ghost notes.
        // Stretches of four bars or fewer get no fill, which is why the three bars of the coda end
        // without one.
        if (b + 1 == bars && bars > 4) {
            // A fill of swelling semiquavers leads into the next strain.
            for (std::uint32_t s = 0; s < 8; ++s) {
                // The roll rises by 4 a stroke, from loud - 30 to loud - 2: at a level of 62 it
                // runs from 32 to 60, give or take 3.
                kit.snare->note(t + s * sixteenth, sixteenth, 9, snare,
                                loud - 30 + 4 * static_cast<int>(s) + dice.between(-3, 3));
            }
        } else {
            kit.snare->note(t + tpq, eighth, 9, snare, loud - 4 + dice.between(-3, 3));
            // The two ghost notes fall on the last semiquaver before the second beat and before
            // the next bar, so they lead into those beats.
            kit.snare->note(t + 3 * sixteenth, sixteenth, 9, snare, loud - 34 + dice.between(-3, 3));
            kit.snare->note(t + 7 * sixteenth, sixteenth, 9, snare, loud - 30 + dice.between(-3, 3));
        }
        // A step of 1 gives eight strokes and a step of 2 gives four. In quavers s stays even, so
        // the strokes share the louder level; in semiquavers the ones in between are 12 softer.
        for (std::uint32_t s = 0; s < 8; s += groove.semiquaverHihat ? 1 : 2) {
            kit.hihat->note(t + s * sixteenth, sixteenth, 9, hihat,
                            loud - (s % 2 == 0 ? 14 : 26) + dice.between(-4, 4));
        }
        if (groove.woodblock) {
            // Strokes at 0, 3 and 6 leave gaps of 3, 3 and, up to the next bar, 2 semiquavers.
            for (std::uint32_t s : {0u, 3u, 6u})
                kit.woodblock->note(t + s * sixteenth, sixteenth, 9, woodblock, loud - 16 + dice.between(-3, 3));
        }
        if (groove.tambourine) {
            // Positions 2 and 6 are the quavers between the beats.
            for (std::uint32_t s : {2u, 6u})
                kit.tambourine->note(t + s * sixteenth, sixteenth, 9, Drum::tambourine,
                                     loud - 22 + dice.between(-3, 3));
        }
        if (groove.ride) {
            for (std::uint32_t s : {0u, 4u})
                kit.crash->note(t + s * sixteenth, eighth, 9, ride, loud - 20 + dice.between(-3, 3));
        }
    }
}

}  // namespace

Piece ragtime() {
    // This track carries the metre, key signatures and tempo and has no notes. It has to go first
    // in the song, where a format 1 file keeps its tempo map.
    Track conductor("Rag in C");
    Track rh("Klavier, rechte Hand"), lh("Klavier, linke Hand"), banjo("Banjo"), tubaTrack("Tuba"),
        clarinet("Klarinette"), trumpet("Trompete mit Daempfer"), tromboneTrack("Posaune"), xylophone("Xylophon"),
        pizzicato("Streicher pizzicato"), sax("Altsaxophon"), kickTrack("Grosse Trommel"), snareTrack("Kleine Trommel"),
        hihatTrack("Hi-Hat"), blockTrack("Holzblock"), crashTrack("Becken"), tambourineTrack("Tamburin");
    // Both hands of the piano have their own track but share channel 0, so the single setUp for
    // the right hand serves the left as well. The drums use channel 9, which is skipped here.
    const Instrument right{&rh, 0}, left{&lh, 0}, bj{&banjo, 1}, tb{&tubaTrack, 2}, cl{&clarinet, 3}, tp{&trumpet, 4},
        tn{&tromboneTrack, 5}, xy{&xylophone, 6}, pz{&pizzicato, 7}, as{&sax, 8};
    const Kit kit{&kickTrack, &snareTrack, &hihatTrack, &blockTrack, &crashTrack, &tambourineTrack};
    conductor.timeSignature(0, 2, 4);
    conductor.keySignature(0, 0, false);
    conductor.tempo(0, 100);
    // The third argument is a General MIDI program counted from zero: 0 is the piano, 105 the
    // banjo, 58 the tuba, 59 the muted trumpet.
    setUp(right, 0, 0, 100, 64, 30);
    setUp(bj, 0, 105, 78, 84, 25);
    setUp(tb, 0, 58, 92, 56, 25);
    setUp(cl, 0, 71, 90, 44, 35);
    setUp(tp, 0, 59, 88, 76, 35);
    setUp(tn, 0, 57, 80, 50, 35);
    setUp(xy, 0, 13, 74, 90, 40);
    setUp(pz, 0, 45, 82, 70, 40);
    setUp(as, 0, 65, 86, 40, 35);
    // Controllers 7 (volume) and 91 (reverb) act on a whole channel. Setting them in the kick's
    // track therefore covers the other five drum tracks, which also play on channel 9.
    kickTrack.control(0, 9, 7, 96);
    kickTrack.control(0, 9, 91, 30);
    // One generator passes by reference through the whole piece. Adding, removing or reordering a
    // call that throws dice shifts the variations of the notes written after it.
    Dice dice(4);
    // The tick where the next strain begins. After the 4 bars of introduction and eight strains of
    // 16, the coda starts at bar 132 counted from zero, tick 50688.
    std::uint32_t at = 0;

    // Captures the running tick by reference and reads it at each call, so chords and tune start
    // together. Call it before moving the tick on.
    auto strain = [&](const char* chords, const char* tune) {
        return std::pair{chart(chords, at, bar), melody(tune, at, tpq, bar)};
    };

    // Intro: the piano alone, in octaves.
    {
        const auto [harmony, tune] = strain(introChords, introTune);
        rightHand(right, tune, harmony, 80, dice);
        // Leaves out the first two chords, which fill a bar each, so the left hand enters in the
        // third bar. That is still a bar line, as stride() needs.
        stride(left, std::vector<ChordSpan>(harmony.begin() + 2, harmony.end()), 72, dice);
        tuba(tb, harmony, 70, dice);
        at += 4 * bar;
    }
    // First strain: the piano with a light kit.
    {
        const auto [harmony, tune] = strain(aChords, aTune);
        rightHand(right, tune, harmony, 78, dice);
        stride(left, harmony, 70, dice);
        drums(kit, at, 16, 62, {true, true, false, false}, dice);
        at += 16 * bar;
    }
    // Again, the band joining: banjo, tuba, the clarinet a third below the tune.
    {
        const auto [harmony, tune] = strain(aChords, aTune);
        rightHand(right, tune, harmony, 80, dice);
        stride(left, harmony, 72, dice);
        strum(bj, harmony, 70, dice);
        tuba(tb, harmony, 80, dice);
        playHarmony(cl, tune, harmony, 3, 70, dice, bar);
        phrasing(cl, tune, eighth, curve);
        drums(kit, at, 16, 70, {true, true, false, false}, dice);
        at += 16 * bar;
    }
    // Second strain in G: the muted trumpet sings, the piano keeps time.
    {
        const auto [harmony, tune] = strain(bChords, bTune);
        play(tp, tune, 84, dice, bar, -12);
        phrasing(tp, tune, eighth, curve);
        stride(left, harmony, 70, dice);
        // The trumpet has the tune here, so the right hand plays chords instead of calling
        // rightHand().
        offBeats(right, harmony, 67, 3, 58, dice);
        strum(bj, harmony, 64, dice);
        tuba(tb, harmony, 80, dice);
        trombone(tn, harmony, 64, dice);
        drums(kit, at, 16, 68, {true, false, false, false}, dice);
        at += 16 * bar;
    }
    // Again: piano with the xylophone on top.
    {
        const auto [harmony, tune] = strain(bChords, bTune);
        rightHand(right, tune, harmony, 82, dice);
        play(xy, tune, 70, dice, bar);
        stride(left, harmony, 72, dice);
        strum(bj, harmony, 66, dice);
        tuba(tb, harmony, 82, dice);
        trombone(tn, harmony, 66, dice);
        drums(kit, at, 16, 72, {true, true, false, true}, dice);
        at += 16 * bar;
    }
    // The first strain returns with the whole band.
    {
        const auto [harmony, tune] = strain(aChords, aTune);
        rightHand(right, tune, harmony, 84, dice);
        play(cl, tune, 72, dice, bar, -12);
        phrasing(cl, tune, eighth, curve);
        playHarmony(tp, tune, harmony, 3, 70, dice, bar);
        phrasing(tp, tune, eighth, curve);
        stride(left, harmony, 74, dice);
        strum(bj, harmony, 70, dice);
        tuba(tb, harmony, 84, dice);
        trombone(tn, harmony, 66, dice);
        drums(kit, at, 16, 76, {true, true, false, true}, dice);
        at += 16 * bar;
    }
    // Trio in F: quieter, the clarinet low and warm over pizzicato strings.
    {
        // One flat, for F major. A key signature informs a reader of the score and changes no
        // pitch; the flats that sound are written out in the chord and tune strings. It stays in
        // force until the change back to C after the trio.
        conductor.keySignature(at, -1, false);
        const auto [harmony, tune] = strain(trioChords, trioTune);
        play(cl, tune, 74, dice, bar, -12);
        phrasing(cl, tune, eighth, curve);
        stride(left, harmony, 62, dice);
        offBeats(pz, harmony, 62, 3, 62, dice);
        tuba(tb, harmony, 70, dice);
        drums(kit, at, 16, 58, {false, false, true, false}, dice);
        at += 16 * bar;
    }
    // Trio again: alto saxophone and trumpet, the piano back on the tune.
    {
        const auto [harmony, tune] = strain(trioChords, trioTune);
        rightHand(right, tune, harmony, 80, dice);
        offBeats(pz, harmony, 62, 3, 56, dice);
        play(as, tune, 78, dice, bar, -12);
        phrasing(as, tune, eighth, curve);
        playHarmony(tp, tune, harmony, 5, 66, dice, bar);
        phrasing(tp, tune, eighth, curve);
        stride(left, harmony, 72, dice);
        strum(bj, harmony, 66, dice);
        tuba(tb, harmony, 82, dice);
        trombone(tn, harmony, 66, dice);
        drums(kit, at, 16, 74, {true, true, true, true}, dice);
        at += 16 * bar;
    }
    // The first strain a last time, back in C: the clarinet weaving an obbligato above the band.
    {
        conductor.keySignature(at, 0, false);
        const auto [harmony, tune] = strain(aChords, aTune);
        rightHand(right, tune, harmony, 86, dice);
        play(xy, tune, 70, dice, bar);
        obbligato(cl, harmony, 66, dice);
        play(tp, tune, 76, dice, bar, -12);
        phrasing(tp, tune, eighth, curve);
        stride(left, harmony, 76, dice);
        strum(bj, harmony, 70, dice);
        tuba(tb, harmony, 86, dice);
        trombone(tn, harmony, 68, dice);
        drums(kit, at, 16, 78, {true, true, true, true}, dice);
        at += 16 * bar;
    }
    // Coda, everyone together.
    {
        const auto [harmony, tune] = strain(codaChords, codaTune);
        rightHand(right, tune, harmony, 86, dice);
        play(xy, tune, 72, dice, bar);
        play(cl, tune, 74, dice, bar, -12);
        // Drops the last chord, so the stride stops after three bars and leaves the fourth to the
        // closing chord below. The tuba's chart is cut in the same way.
        stride(left, std::vector<ChordSpan>(harmony.begin(), harmony.end() - 1), 76, dice);
        tuba(tb, std::vector<ChordSpan>(harmony.begin(), harmony.end() - 1), 84, dice);
        drums(kit, at, 3, 76, {true, true, false, false}, dice);
        // The start of the fourth and last bar, where the parts that stopped early strike
        // together.
        const std::uint32_t end = at + 3 * bar;
        // A C major chord over more than two octaves, C C G C E, written straight into the left
        // hand's track on the piano's channel.
        for (int key : {36, 48, 55, 60, 64}) lh.note(end, tpq, 0, key, 80);
        tubaTrack.note(end, tpq, 2, 36, 86);
        crashTrack.note(end, tpq, 9, crash, 84);
        kickTrack.note(end, eighth, 9, kick, 84);
        // The tempo falls in two steps, from 100 to 86 for the bar before the closing chord and to
        // 76 on the chord itself.
        conductor.tempo(end - bar, 86);
        conductor.tempo(end, 76);
    }

    // Format 1, a division of 192 and the 17 tracks added below must agree with this piece's entry
    // in main.cpp, whose write() throws if one of them differs.
    Piece piece{{1, tpq, {}}, {}};
    for (Track* track :
         {&conductor, &rh, &lh, &banjo, &tubaTrack, &clarinet, &trumpet, &tromboneTrack, &xylophone, &pizzicato, &sax,
          &kickTrack, &snareTrack, &hihatTrack, &blockTrack, &crashTrack, &tambourineTrack}) {
        // Moving empties the local tracks while the instruments and the kit still point at them,
        // so no note may be added through those afterwards.
        piece.song.tracks.push_back(std::move(*track));
    }
    // The generator passes these texts to fillWithNotes() along with the size wanted for the file.
    // The track numbers in them follow the order of the list above with the conductor as 1, so the
    // right hand is 2 and the drums are 12 to 17; reordering the tracks means changing these texts
    // too.
    piece.notes = {
        "Rag in C-Dur fuer Klavier und kleine Band: Banjo, Tuba, Klarinette, Trompete, Posaune, Xylophon, Saxophon.",
        "Musik fuer ZELMO. Nicht schnell: ein Rag zum Mitwippen, nicht zum Hetzen.",
        "Form: Einleitung, A, A, B in G-Dur, B, A, Trio in F-Dur, Trio, A mit Klarinetten-Obligato, Coda.",
        "Die linke Hand spielt Stride: Bassoktaven auf den Schlaegen, Akkorde dazwischen.",
        "Der Holzblock spielt den Rhythmus drei-drei-zwei.",
        "Im Trio singt die Klarinette in der tiefen Lage ueber Pizzicato-Streichern.",
        "Die Posaune gleitet in jede Phrase hinein.",
        "Tempo 100 Viertel in der Minute, im Zweivierteltakt.",
        "Gesetzt fuer General MIDI; das Schlagzeug auf Kanal 10.",
        "Einleitung",
        "Erster Teil",
        "Zweiter Teil",
        "Trio",
        "Coda",
        "Fine",
        "Vor jedem neuen Teil fuehrt ein Wirbel der kleinen Trommel hinein.",
        "Im letzten A umspielt die Klarinette die Band in Achteln.",
        "Das Banjo schlaegt Sechzehntel, die Achtel auf den Zaehlzeiten dazwischen klingen am lautesten.",
        "Spur 2 und 3: Klavier, rechte und linke Hand",
        "Spur 4: Banjo",
        "Spur 5: Tuba",
        "Spur 6: Klarinette",
        "Spur 7: Trompete mit Daempfer",
        "Spur 8: Posaune",
        "Spur 9: Xylophon",
        "Spur 10: Streicher pizzicato",
        "Spur 11: Altsaxophon",
        "Spur 12 bis 17: Schlagzeug",
    };
    return piece;
}

}  // namespace midigen

// A gentle waltz in F major: the flute sings the tune, the clarinet answers in the middle section,
// the piano keeps the oom-pah-pah, strings breathe underneath and the harp and celesta add light.
#include "arrange.h"
#include "pieces.h"

namespace midigen {
namespace {

constexpr int tpq = 192;
constexpr std::uint32_t beat = tpq;
constexpr std::uint32_t bar = 3 * beat;
// Expression curves move in steps this small, so that swells are smooth.
constexpr std::uint32_t curve = beat / 11;

constexpr const char* introChords = "F | C7 | F | C7";
constexpr const char* aChords = "F | Am | Bb | F | Gm | C7 | F | C7 | F | Am | Bb | Bbm | F/C | C7 | F | F";
constexpr const char* bChords = "Bb | Bb | F7 | F7 | F7 | F7 | Bb | Bb | Eb | Eb | Bb | Gm | Cm7 | F7 | Bb | C7";
constexpr const char* codaChords = "Bb | Bbm | F/C | C7 | F | F";

constexpr const char* aTune =
    "a4q c5q f5q | e5h. | d5q c5q bb4q | a4h c5q | bb4q d5q g5q | f5h e5q | f5q c5q a4q | g4h. | "
    "a4q c5q f5q | a5h> g5q | f5q d5q bb4q | db5h. | c5q a4q f5q | e5h g4q | f4h. | rh.";
constexpr const char* aTuneOrnamented =
    "a4q c5e d5e f5q | e5h d5e c5e | d5q c5q bb4q | a4h c5e d5e | bb4q d5e f5e g5q | f5h e5q | "
    "f5e e5e c5q a4q | g4h. | a4q c5e d5e f5q | a5h> g5q | f5e g5e f5e d5e bb4q | db5h c5q | "
    "c5q a4q f5q | e5q g5q bb4q | f5h. | rh.";
constexpr const char* bTune =
    "f5e g5e f5e d5e bb4q | d5h. | eb5e f5e eb5e c5e a4q | c5h. | a4q c5q eb5q | g5q f5q eb5q | "
    "d5q f5q bb4q | d5h. | g5q eb5q bb4q | g5h> f5q | f5q d5q bb4q | d5q g5q bb5q | bb5q g5q eb5q | "
    "c5h eb5q | d5q bb4q f4q | g4q bb4q e5q";
constexpr const char* codaTune = "d5h. | db5h. | c5h a4q | bb4q g4q e4q | f4h.+h. | rh.";

// Piano: the bass on the first beat (root, and the fifth when a chord is held into a second bar),
// short chords on the second and third.
void oomPahPah(Instrument piano, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    const std::uint32_t begin = chart.front().tick;
    const std::uint32_t end = chart.back().tick + chart.back().length;
    const Chord* previous = nullptr;
    bool fifth = false;
    for (std::uint32_t tick = begin; tick < end; tick += beat) {
        const Chord& chord = chordAt(chart, tick);
        if ((tick - begin) % bar == 0) {
            fifth = previous != nullptr && previous->root == chord.root && !fifth && chord.bass == chord.root;
            const int root = bassNote(chord, 41);
            piano.track->note(tick, beat - 10, piano.channel, fifth ? root + 7 - (root + 7 > 53 ? 12 : 0) : root,
                              loud + dice.between(-3, 3));
            previous = &chord;
        } else {
            for (int key : voicing(chord, 62, 3)) {
                piano.track->note(tick, beat / 2, piano.channel, key, loud - 18 + dice.between(-3, 3));
            }
        }
    }
}

// Double bass: a long root on each first beat.
void bassLine(Instrument bass, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (const ChordSpan& span : chart) {
        for (std::uint32_t tick = span.tick; tick < span.tick + span.length; tick += bar) {
            bass.track->note(tick, 2 * beat, bass.channel, bassNote(span.chord, 33), loud + dice.between(-3, 3));
        }
    }
}

// Harp: rising arpeggios in quavers through each bar, left to ring.
void harpArpeggios(Instrument harp, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (const ChordSpan& span : chart) {
        for (std::uint32_t tick = span.tick; tick < span.tick + span.length; tick += bar) {
            const auto tones = voicing(span.chord, 60, 3);
            const int keys[] = {bassNote(span.chord, 43), tones[0], tones[1], tones[2], tones[0] + 12, tones[1] + 12};
            for (int i = 0; i < 6; ++i) {
                harp.track->note(tick + i * beat / 2, 2 * beat, harp.channel, keys[i],
                                 loud - 2 * i + dice.between(-3, 3));
            }
        }
    }
}

// Piano in the quieter parts: one soft chord on the second beat of each bar.
void softChords(Instrument piano, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (const ChordSpan& span : chart) {
        for (int key : voicing(span.chord, 62, 3)) {
            piano.track->note(span.tick + beat, beat, piano.channel, key, loud + dice.between(-3, 3));
        }
    }
}

}  // namespace

Piece waltz() {
    Track conductor("Walzer in F");
    Track flute("Floete"), clarinet("Klarinette"), piano("Klavier"), bass("Kontrabass"), strings("Streicher"),
        harp("Harfe"), celesta("Celesta");
    const Instrument fl{&flute, 0}, cl{&clarinet, 1}, pn{&piano, 2}, kb{&bass, 3}, st{&strings, 4}, hp{&harp, 5},
        ce{&celesta, 6};
    conductor.timeSignature(0, 3, 4);
    conductor.keySignature(0, -1, false);
    conductor.tempo(0, 138);
    setUp(fl, 0, 73, 100, 70, 50);
    setUp(cl, 0, 71, 92, 52, 45);
    setUp(pn, 0, 0, 88, 64, 40);
    setUp(kb, 0, 32, 96, 60, 30);
    setUp(st, 0, 48, 80, 58, 60, 20);
    setUp(hp, 0, 46, 84, 80, 55);
    setUp(ce, 0, 8, 76, 44, 60);
    Dice dice(1);

    // Intro: piano and harp alone, the strings fading in.
    std::uint32_t at = 0;
    const auto intro = chart(introChords, at, bar);
    oomPahPah(pn, intro, 66, dice);
    harpArpeggios(hp, intro, 56, dice);
    bassLine(kb, intro, 70, dice);
    sustain(st, intro, 60, 3, 50, dice);
    expression(st, at, at + 4 * bar, 30, 80, curve);
    at += 4 * bar;

    // A: the flute alone with the tune.
    auto section = chart(aChords, at, bar);
    const auto first = melody(aTune, at, tpq, bar);
    play(fl, first, 78, dice, bar);
    phrasing(fl, first, bar / 2, curve);
    oomPahPah(pn, section, 68, dice);
    bassLine(kb, section, 74, dice);
    sustain(st, section, 58, 3, 52, dice);
    breathe(st, section, 70, 96, curve);
    at += 16 * bar;

    // A': the tune ornamented, the clarinet a sixth below.
    section = chart(aChords, at, bar);
    const auto ornamented = melody(aTuneOrnamented, at, tpq, bar);
    play(fl, ornamented, 84, dice, bar);
    phrasing(fl, ornamented, bar / 2, curve);
    playHarmony(cl, ornamented, section, 5, 70, dice, bar);
    oomPahPah(pn, section, 72, dice);
    bassLine(kb, section, 78, dice);
    sustain(st, section, 60, 4, 56, dice);
    breathe(st, section, 74, 104, curve);
    at += 16 * bar;

    // B: in B flat, softer; the clarinet sings, the harp flows, the flute rests.
    section = chart(bChords, at, bar);
    const auto middle = melody(bTune, at, tpq, bar);
    play(cl, middle, 76, dice, bar);
    phrasing(cl, middle, bar / 2, curve);
    harpArpeggios(hp, section, 58, dice);
    bassLine(kb, section, 70, dice);
    sustain(st, section, 57, 3, 50, dice);
    breathe(st, section, 64, 92, curve);
    softChords(pn, section, 44, dice);
    at += 16 * bar;

    // A'': the strings take the tune, the clarinet a third below, the flute silent.
    section = chart(aChords, at, bar);
    const auto strung = melody(aTune, at, tpq, bar);
    play(st, strung, 74, dice, bar);
    phrasing(st, strung, bar / 3, curve);
    playHarmony(cl, strung, section, 3, 64, dice, bar);
    oomPahPah(pn, section, 66, dice);
    harpArpeggios(hp, section, 50, dice);
    bassLine(kb, section, 72, dice);
    at += 16 * bar;

    // B': the flute and the celesta in octaves over the harp, the clarinet a sixth below.
    section = chart(bChords, at, bar);
    const auto bright = melody(bTune, at, tpq, bar);
    play(fl, bright, 80, dice, bar);
    phrasing(fl, bright, bar / 2, curve);
    play(ce, bright, 58, dice, bar, 12);
    playHarmony(cl, bright, section, 5, 64, dice, bar);
    harpArpeggios(hp, section, 56, dice);
    bassLine(kb, section, 74, dice);
    sustain(st, section, 57, 3, 52, dice);
    breathe(st, section, 66, 96, curve);
    softChords(pn, section, 46, dice);
    at += 16 * bar;

    // A''': full, the celesta an octave above the flute, the clarinet a third below.
    section = chart(aChords, at, bar);
    const auto last = melody(aTune, at, tpq, bar);
    play(fl, last, 88, dice, bar);
    phrasing(fl, last, bar / 2, curve);
    play(ce, last, 62, dice, bar, 12);
    playHarmony(cl, last, section, 3, 72, dice, bar);
    oomPahPah(pn, section, 74, dice);
    harpArpeggios(hp, section, 54, dice);
    bassLine(kb, section, 80, dice);
    sustain(st, section, 62, 4, 58, dice);
    breathe(st, section, 78, 110, curve);
    at += 16 * bar;

    // Coda: slowing down to a held chord.
    section = chart(codaChords, at, bar);
    play(fl, melody(codaTune, at, tpq, bar), 74, dice, bar);
    oomPahPah(pn, std::vector<ChordSpan>(section.begin(), section.end() - 2), 64, dice);
    bassLine(kb, section, 70, dice);
    sustain(st, section, 60, 4, 54, dice);
    expression(st, at + 3 * bar, at + 6 * bar, 100, 40, curve);
    harpArpeggios(hp, std::vector<ChordSpan>(section.end() - 2, section.end() - 1), 60, dice);
    for (int key : voicing(section.back().chord, 60, 4)) piano.note(at + 5 * bar, 2 * beat, 2, key, 58);
    conductor.tempo(at + 2 * bar, 128);
    conductor.tempo(at + 3 * bar, 116);
    conductor.tempo(at + 4 * bar, 100);
    conductor.tempo(at + 5 * bar, 84);

    Piece piece{{1, tpq, {}}, {}};
    for (Track* track : {&conductor, &flute, &clarinet, &piano, &bass, &strings, &harp, &celesta}) {
        piece.song.tracks.push_back(std::move(*track));
    }
    piece.notes = {
        "Walzer in F-Dur fuer Floete, Klarinette, Klavier, Kontrabass, Streicher, Harfe und Celesta.",
        "Musik fuer ZELMO: ruhig und freundlich, fuer die Zeit zwischen zwei Steinen.",
        "Form: Einleitung, A, A verziert, B in B-Dur, A in den Streichern, B mit Celesta, A voll besetzt, Coda.",
        "Einleitung: vier Takte Klavier und Harfe, die Streicher blenden ein.",
        "A: die Floete allein mit der Melodie, das Klavier spielt Bass und Nachschlag.",
        "A': die Melodie verziert, die Klarinette eine Sexte darunter.",
        "B: leiser und in B-Dur; die Klarinette singt, die Harfe fliesst.",
        "A'': die Streicher singen die Melodie, die Klarinette eine Terz darunter.",
        "B': Floete und Celesta in Oktaven ueber der Harfe.",
        "A''': voll besetzt, die Celesta eine Oktave ueber der Floete.",
        "Coda: ritardando bis zum gehaltenen Schlussakkord.",
        "Tempo 138 Viertel in der Minute, im Dreivierteltakt.",
        "Tonart F-Dur, Mittelteil in B-Dur.",
        "Die Streicher atmen mit jedem Takt: Expression steigt und faellt.",
        "Gesetzt fuer General MIDI.",
        "Takt 1: Einleitung",
        "Takt 5: Thema",
        "Takt 21: Variation",
        "Takt 37: Mittelteil",
        "Takt 53: Streicher",
        "Takt 69: Mittelteil mit Celesta",
        "Takt 85: Reprise",
        "Takt 101: Coda",
        "Fine",
        "Ende",
    };
    return piece;
}

}  // namespace midigen

// A lullaby in G major in 6/8. The tune starts on the music box and wanders through a small
// orchestra; at the end the music box runs down.
#include "arrange.h"
#include "pieces.h"

namespace midigen {
namespace {

constexpr int tpq = 240;
constexpr std::uint32_t eighth = tpq / 2;
constexpr std::uint32_t bar = 6 * eighth;
// Expression curves move in steps this small, so that swells are smooth.
constexpr std::uint32_t curve = eighth * 2 / 3;

constexpr const char* aChords = "G | D/F# | Em | C | G/D | D7 | G | G | G | Bm | C | Am | G/D | D7 | G | G";
constexpr const char* bChords = "C | G/B | Am | Em | C | G | Am7 | D7";
constexpr const char* aTune =
    "d5q e5e d5q b4e | a4q b4e a4q f#4e | g4q. b4q. | e5q d5e c5q b4e | b4q. d5q. | c5q b4e a4q c5e | "
    "b4q. a4e g4e a4e | g4q.+q. | d5q e5e d5q g5e | f#5q. d5q. | e5q g5e e5q c5e | c5q. a4q. | "
    "b4q d5e g5q d5e | c5q a4e f#4q a4e | g4q. b4e a4e f#4e | g4q.+q.";
constexpr const char* bTune =
    "e5q. g5q. | d5q. b4q. | c5q e5e a5q. | g5q. e5q. | e5q f#5e g5q e5e | d5q. b4q. | c5q b4e a4q g4e | f#4q.+q.";
constexpr const char* endTune = "d5q e5e d5q b4e | g4q.+q.";

// Rocking quavers: the bass, then the chord up and back down.
void rock(Instrument in, const std::vector<ChordSpan>& chart, int centre, int loud, Dice& dice) {
    for (const ChordSpan& span : chart) {
        const auto t = voicing(span.chord, centre, 3);
        const int keys[] = {bassNote(span.chord, centre - 14), t[0], t[1], t[2], t[1], t[0]};
        for (int i = 0; i < 6; ++i) {
            in.track->note(span.tick + i * eighth, 2 * eighth, in.channel, keys[i],
                           loud - (i % 3 == 0 ? 0 : 8) + dice.between(-3, 3));
        }
    }
}

// One long bass note a bar.
void cradle(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (const ChordSpan& span : chart)
        in.track->note(span.tick, span.length - 20, in.channel, bassNote(span.chord, 36), loud + dice.between(-3, 3));
}

// A glint of the glockenspiel at the end of every four bars.
void glints(Instrument in, const std::vector<ChordSpan>& chart, int loud) {
    for (std::size_t i = 3; i < chart.size(); i += 4) {
        const auto t = voicing(chart[i].chord, 84, 3);
        for (int k = 0; k < 3; ++k)
            in.track->note(chart[i].tick + 3 * eighth + k * eighth, 3 * eighth, in.channel,
                           t[static_cast<std::size_t>(2 - k)], loud - 6 * k);
    }
}

}  // namespace

Piece musicBox() {
    Track conductor("Wiegenlied");
    Track box("Spieluhr, Melodie"), celesta("Celesta"), harp("Harfe"), flute("Floete"), oboe("Oboe"),
        clarinet("Klarinette"), horn("Horn"), strings("Streicher"), choir("Chor"), cello("Violoncello"),
        glock("Glockenspiel"), triangle("Triangel");
    const Instrument mb{&box, 0}, ce{&celesta, 1}, hp{&harp, 2}, fl{&flute, 3}, ob{&oboe, 4}, cl{&clarinet, 5},
        hn{&horn, 6}, st{&strings, 7}, ch{&choir, 8}, vc{&cello, 10}, gl{&glock, 11}, tr{&triangle, 9};
    conductor.timeSignature(0, 6, 8);
    conductor.keySignature(0, 1, false);
    conductor.tempo(0, 75);
    setUp(mb, 0, 10, 116, 64, 60);
    setUp(ce, 0, 8, 100, 50, 60);
    setUp(hp, 0, 46, 104, 78, 60);
    setUp(fl, 0, 73, 112, 70, 55);
    setUp(ob, 0, 68, 108, 56, 50);
    setUp(cl, 0, 71, 102, 48, 50);
    setUp(hn, 0, 60, 90, 60, 60);
    setUp(st, 0, 48, 96, 64, 70, 20);
    setUp(ch, 0, 52, 90, 64, 80, 30);
    setUp(vc, 0, 42, 104, 56, 50);
    setUp(gl, 0, 9, 84, 84, 70);
    tr.track->control(0, 9, 91, 80);
    Dice dice(2);

    std::uint32_t at = 0;
    // Two bars of the celesta rocking alone, clearly enough to be heard as the music begins.
    rock(ce, chart("G | G", at, bar), 67, 72, dice);
    at += 2 * bar;

    // The tune on the music box.
    auto section = chart(aChords, at, bar);
    play(mb, melody(aTune, at, tpq, bar), 74, dice, bar);
    rock(ce, section, 67, 50, dice);
    cradle(vc, section, 56, dice);
    at += 16 * bar;

    // The flute takes it over, the clarinet a sixth below, the harp rocking, strings underneath.
    section = chart(aChords, at, bar);
    const auto flutes = melody(aTune, at, tpq, bar);
    play(fl, flutes, 72, dice, bar);
    playHarmony(cl, flutes, section, 5, 58, dice, bar);
    rock(hp, section, 62, 52, dice);
    cradle(vc, section, 58, dice);
    sustain(st, section, 60, 3, 44, dice);
    breathe(st, section, 70, 100, curve);
    glints(gl, section, 56);
    at += 16 * bar;

    // The middle: the oboe in E minor colours, a horn holding the harmony.
    section = chart(bChords, at, bar);
    const auto oboes = melody(bTune, at, tpq, bar);
    play(ob, oboes, 70, dice, bar);
    rock(hp, section, 62, 50, dice);
    cradle(vc, section, 58, dice);
    sustain(hn, section, 55, 2, 46, dice);
    breathe(hn, section, 60, 100, curve);
    at += 8 * bar;
    section = chart(bChords, at, bar);
    const auto again = melody(bTune, at, tpq, bar);
    play(mb, again, 70, dice, bar);
    play(fl, again, 62, dice, bar, -12);
    rock(ce, section, 67, 48, dice);
    cradle(vc, section, 56, dice);
    sustain(ch, section, 62, 3, 50, dice);
    breathe(ch, section, 64, 100, curve);
    glints(gl, section, 54);
    at += 8 * bar;

    // The tune once more on the music box, the choir humming.
    section = chart(aChords, at, bar);
    play(mb, melody(aTune, at, tpq, bar), 72, dice, bar);
    rock(ce, section, 67, 46, dice);
    cradle(vc, section, 54, dice);
    sustain(ch, section, 60, 3, 46, dice);
    breathe(ch, section, 60, 96, curve);
    for (std::size_t i = 0; i < section.size(); i += 4) tr.track->note(section[i].tick, eighth, 9, 81, 40);
    at += 16 * bar;

    // The music box runs down.
    play(mb, melody(endTune, at, tpq, bar), 64, dice, bar);
    sustain(st, chart("G | G", at, bar), 60, 3, 40, dice);
    for (int k = 0; k < 6; ++k) conductor.tempo(at + static_cast<std::uint32_t>(k) * eighth * 2, 72 - 4 * k);

    Piece piece{{1, tpq, {}}, {}};
    for (Track* track : {&conductor, &box, &celesta, &harp, &flute, &oboe, &clarinet, &horn, &strings, &choir, &cello,
                         &glock, &triangle}) {
        piece.song.tracks.push_back(std::move(*track));
    }
    piece.notes = {
        "Spieluhr: ein Wiegenlied in G-Dur im Sechsachteltakt.",
        "Musik fuer ZELMO. Die Melodie wandert von der Spieluhr durch ein kleines Orchester.",
        "Spieluhr, Floete, Oboe und Chor singen; Celesta und Harfe wiegen.",
        "Am Schluss laeuft die Spieluhr langsam ab.",
        "Mittelteil in e-Moll-Farben mit Oboe und Horn.",
        "Gesetzt fuer General MIDI.",
        "Fine",
        "Ende",
        "Takt 1",
        "Celesta und Harfe wiegen in Achteln.",
        "Das Violoncello haelt den Grundton.",
        "Das Glockenspiel glitzert am Ende jeder Phrase.",
        "Spur 2: Spieluhr",
        "Spur 3: Celesta",
        "Spur 4: Harfe",
        "Spur 5: Floete",
        "Spur 6: Oboe",
        "Spur 7: Klarinette",
        "Spur 8: Horn",
    };
    return piece;
}

}  // namespace midigen

// A slow nocturne in D major: warm pads and voices that breathe and drift across the stereo field,
// a piano melody under the pedal, the flute in the middle part, echoes of the vibraphone and a harp
// rolling underneath. One track holds every channel.
#include "arrange.h"
#include "pieces.h"

#include <cmath>
#include <numbers>

namespace midigen {
namespace {

constexpr int tpq = 480;
constexpr std::uint32_t bar = 4 * tpq;
// Controller curves move in small steps so that the swells are smooth.
constexpr std::uint32_t curveStep = tpq / 12;

constexpr const char* firstChords = "Dmaj9 | Bm9 | Gmaj7 | A6 | Dmaj9 | F#m7 | Gmaj7 | Asus4 A";
constexpr const char* secondChords = "Bm9 | Gmaj7 | Em9 | A7 | F#m7 | Bm9 | Em9 | Asus4 A";
constexpr const char* outroChords = "Gmaj7 | Dmaj9 | Dmaj9 | Dmaj9";
constexpr const char* firstTune =
    "rh f#5q a5q | e6h. d6q | b5w | c#6h. a5q | rh f#5q a5q | e6h c#6q a5q | b5h. d6q | d6h c#6h";
constexpr const char* secondTune =
    "d5q. c#5e d5h | f#5h. d5q | g5q. f#5e g5h | e5h. c#5q | c#5q. e5e a5h | f#5h d5q c#5q | b4q. d5e g5h | d5h c#5h";

// The pan position drifting slowly left and right around the middle.
void drift(Instrument in, std::uint32_t begin, std::uint32_t end, double period, int width) {
    int last = -1;
    for (std::uint32_t tick = begin; tick < end; tick += curveStep) {
        const double phase = 2.0 * std::numbers::pi * (tick - begin) / period;
        const int value = 64 + static_cast<int>(std::lround(width * std::sin(phase)));
        if (value != last) in.track->control(tick, in.channel, 10, value);
        last = value;
    }
}

// A slow wander of the tuning by a few cents, as of an old tape: it keeps long chords alive.
void wow(Instrument in, std::uint32_t begin, std::uint32_t end, double period, int depth) {
    int last = 1 << 20;
    for (std::uint32_t tick = begin; tick < end; tick += curveStep) {
        const double phase = 2.0 * std::numbers::pi * (tick - begin) / period;
        const int value = static_cast<int>(std::lround(depth * std::sin(phase)));
        if (value != last) in.track->pitchBend(tick, in.channel, value);
        last = value;
    }
    in.track->pitchBend(end, in.channel, 0);
}

// Vibrato (the modulation wheel) deepening towards the middle of every harmony.
void vibrato(Instrument in, const std::vector<ChordSpan>& chart, int depth) {
    for (const ChordSpan& span : chart) {
        int last = -1;
        for (std::uint32_t t = 0; t < span.length; t += curveStep) {
            const double x = static_cast<double>(t) / static_cast<double>(span.length);
            const int value = static_cast<int>(std::lround(depth * std::sin(std::numbers::pi * x)));
            if (value != last) in.track->control(span.tick + t, in.channel, 1, value);
            last = value;
        }
    }
}

// High notes of the pentatonic scale twinkling here and there, each with a softer echo.
void stars(Instrument in, std::uint32_t begin, std::uint32_t end, Dice& dice) {
    static constexpr int pentatonic[] = {86, 88, 90, 93, 95, 98};
    for (std::uint32_t tick = begin; tick < end; tick += tpq) {
        if (!dice.chance(45)) continue;
        const int key = pentatonic[dice.between(0, 5)];
        const std::uint32_t at = tick + static_cast<std::uint32_t>(dice.between(0, 3)) * tpq / 4;
        const int loud = dice.between(32, 46);
        in.track->note(at, tpq, in.channel, key, loud);
        in.track->note(at + 3 * tpq / 4, tpq, in.channel, key, loud - 14);
    }
}

// The harp rolling up and down the chord in quavers.
void roll(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (const ChordSpan& span : chart) {
        const auto t = voicing(span.chord, 62, 4);
        const int keys[] = {bassNote(span.chord, 43), t[0], t[1], t[2], t[3], t[2], t[1], t[0]};
        const std::uint32_t step = tpq / 2;
        for (std::uint32_t i = 0; i * step < span.length; ++i) {
            in.track->note(span.tick + i * step, 3 * step, in.channel, keys[i % 8],
                           loud - (i % 4 == 0 ? 0 : 8) + dice.between(-4, 4));
        }
    }
}

// The piano's pedal: lifted and pressed again just after every change of harmony.
void pedal(Instrument in, const std::vector<ChordSpan>& chart) {
    for (const ChordSpan& span : chart) {
        in.track->control(span.tick, in.channel, 64, 0);
        in.track->control(span.tick + 30, in.channel, 64, 127);
    }
    in.track->control(chart.back().tick + chart.back().length, in.channel, 64, 0);
}

// Soft broken chords of the piano's left hand: bass, then two chord tones.
void leftHand(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (const ChordSpan& span : chart) {
        const auto t = voicing(span.chord, 55, 3);
        in.track->note(span.tick, span.length, in.channel, bassNote(span.chord, 38), loud + dice.between(-3, 3));
        in.track->note(span.tick + tpq, span.length - tpq, in.channel, t[0], loud - 8 + dice.between(-3, 3));
        in.track->note(span.tick + 2 * tpq, span.length - 2 * tpq, in.channel, t[1], loud - 10 + dice.between(-3, 3));
    }
}

// The vibraphone answering each note of the tune a dotted crotchet later, an octave higher.
void echo(Instrument in, const std::vector<Note>& tune, int loud, Dice& dice) {
    for (const Note& n : tune) {
        if (n.key >= 0)
            in.track->note(n.tick + 3 * tpq / 2, n.length, in.channel, n.key + 12, loud + dice.between(-4, 4));
    }
}

}  // namespace

Piece nocturne() {
    Track all("Nocturne in D");
    const Instrument pad{&all, 0}, choir{&all, 1}, piano{&all, 2}, vibes{&all, 3}, bass{&all, 4}, strings{&all, 5},
        harp{&all, 6}, flute{&all, 7}, celesta{&all, 8};
    all.timeSignature(0, 4, 4);
    all.keySignature(0, 2, false);
    all.tempo(0, 60);
    setUp(pad, 0, 89, 112, 64, 90, 40);
    setUp(choir, 0, 52, 100, 50, 100, 30);
    setUp(piano, 0, 0, 116, 60, 80);
    setUp(vibes, 0, 11, 92, 88, 100);
    setUp(bass, 0, 35, 108, 64, 50);
    setUp(strings, 0, 49, 106, 72, 90, 20);
    setUp(harp, 0, 46, 100, 40, 90);
    setUp(flute, 0, 73, 110, 70, 80);
    setUp(celesta, 0, 8, 96, 90, 110);
    Dice dice(5);
    std::uint32_t at = 0;

    // Everything that sounds in every part: the pad breathing and drifting, the bass below.
    auto ground = [&](const std::vector<ChordSpan>& section, int loud) {
        sustain(pad, section, 57, 4, loud, dice);
        breathe(pad, section, 60, 100, curveStep);
        for (const ChordSpan& span : section)
            all.note(span.tick, span.length - 10, 4, bassNote(span.chord, 38), loud + 4);
    };

    // Opening: only the pad, the harp and the choir, growing out of silence.
    auto section = chart(firstChords, at, bar);
    ground(section, 58);
    roll(harp, section, 50, dice);
    sustain(choir, section, 64, 3, 50, dice);
    expression(choir, at, at + 8 * bar, 20, 90, curveStep);
    at += 8 * bar;

    // The piano's tune under the pedal.
    section = chart(firstChords, at, bar);
    ground(section, 56);
    const auto tune = melody(firstTune, at, tpq, bar);
    play(piano, tune, 70, dice, bar);
    leftHand(piano, section, 48, dice);
    pedal(piano, section);
    roll(harp, section, 44, dice);
    at += 8 * bar;

    // The middle: the flute over strings and voices.
    section = chart(secondChords, at, bar);
    ground(section, 56);
    play(flute, melody(secondTune, at, tpq, bar), 72, dice, bar);
    sustain(strings, section, 60, 3, 54, dice);
    breathe(strings, section, 64, 104, curveStep);
    vibrato(strings, section, 48);
    sustain(choir, section, 67, 2, 46, dice);
    breathe(choir, section, 50, 90, curveStep);
    at += 8 * bar;

    // The tune again, the vibraphone echoing it.
    section = chart(firstChords, at, bar);
    ground(section, 58);
    const auto again = melody(firstTune, at, tpq, bar);
    play(piano, again, 72, dice, bar);
    echo(vibes, again, 52, dice);
    leftHand(piano, section, 50, dice);
    pedal(piano, section);
    sustain(strings, section, 60, 3, 50, dice);
    breathe(strings, section, 60, 96, curveStep);
    vibrato(strings, section, 40);
    roll(harp, section, 46, dice);
    at += 8 * bar;

    // The middle once more, the flute an octave lower, everyone softer.
    section = chart(secondChords, at, bar);
    ground(section, 54);
    const auto middle = melody(secondTune, at, tpq, bar);
    play(flute, middle, 66, dice, bar);
    echo(vibes, middle, 46, dice);
    sustain(choir, section, 64, 3, 48, dice);
    breathe(choir, section, 50, 88, curveStep);
    roll(harp, section, 42, dice);
    at += 8 * bar;

    // Outro: the harmony settles on D and everything fades.
    section = chart(outroChords, at, bar);
    ground(section, 52);
    sustain(strings, section, 60, 4, 46, dice);
    roll(harp, std::vector<ChordSpan>(section.begin(), section.begin() + 2), 40, dice);
    all.note(at + bar, 2 * bar, 2, 74, 54);
    all.note(at + bar + tpq / 2, 2 * bar, 2, 81, 46);
    all.note(at + bar + tpq, 2 * bar, 3, 90, 40);
    for (const Instrument& in : {pad, strings, choir}) expression(in, at + 2 * bar, at + 4 * bar, 100, 0, curveStep);
    at += 4 * bar;

    // Over the whole piece: the stars, the drifting stereo field and the tape's slow wander.
    stars(celesta, 8 * bar, at - 4 * bar, dice);
    wow(pad, 0, at, 1.75 * bar, 260);
    wow(choir, 0, at, 2.75 * bar, -200);
    wow(strings, 0, at, 2.25 * bar, 180);
    drift(pad, 0, at, 8.0 * bar, 30);
    drift(strings, 0, at, 6.0 * bar, -24);
    drift(choir, 0, at, 10.0 * bar, 20);

    Piece piece{{0, tpq, {}}, {}};
    piece.song.tracks.push_back(std::move(all));
    piece.notes = {
        "Nocturne in D-Dur fuer Flaechenklang, Chor, Klavier, Vibraphon, Bass, Streicher, Harfe und Floete.",
        "Musik fuer ZELMO: langsam und schwebend, zum Nachdenken ueber den naechsten Stein.",
        "Form: Einleitung, Thema im Klavier, Mittelteil mit Floete, Thema mit Vibraphon-Echo, Mittelteil, Ausklang.",
        "Die Flaechen atmen mit jeder Harmonie und wandern langsam im Stereobild.",
        "Das Klavier spielt mit Pedal, das bei jedem Harmoniewechsel neu getreten wird.",
        "Tempo 60 Viertel in der Minute.",
        "Gesetzt fuer General MIDI; alle Kanaele in einer Spur.",
        "Einleitung",
        "Thema",
        "Mittelteil",
        "Ausklang",
        "Fine",
        "Hoch oben funkeln Sterne der Celesta, jeder mit leiserem Echo.",
        "Die Stimmung der Flaechen schwankt langsam um wenige Cent, wie bei einem alten Tonband.",
    };
    return piece;
}

}  // namespace midigen

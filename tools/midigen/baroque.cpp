// A concerto movement in G major in the Italian manner: a ritornello for oboe and violin over
// running harpsichord figures and a cello continuo, episodes that climb down the circle of fifths,
// and a return of the ritornello in E minor.
#include "arrange.h"
#include "pieces.h"

namespace midigen {
namespace {

// Ticks to a quarter note. A sixteenth is then 48 ticks and a 4/4 bar 768.
constexpr int tpq = 192;
constexpr std::uint32_t sixteenth = tpq / 4;
// Sections start on multiples of this, which the first-beat test in play relies on.
constexpr std::uint32_t bar = 4 * tpq;
// Expression curves move in steps this small, so that swells are smooth.
constexpr std::uint32_t curve = 40;  // ticks
// Used by the continuo to find the note that leads into the next bass, also in the E minor
// section.
const Scale gMajor{7, false};

// Two chords to a bar, each lasting half of it. Section strings must fill exactly eight bars,
// because the position moves on by eight whatever they hold.
constexpr const char* ritornelloChords = "G D | Em Bm | C G | Am D | G Em | C D | G C | D7 G";
// Each token is pitch, octave and length, so e5e is the note E5 lasting an eighth. A dot adds
// half: g5q. e5e f#5q. d5e makes 1.5 + 0.5 + 1.5 + 0.5 = 4 quarters, a full bar.
constexpr const char* ritornelloTune =
    "g5e d5e b4e d5e a4e d5e f#5e a5e | g5q. e5e f#5q. d5e | "
    "e5s f#5s g5s e5s c5e e5e d5s c5s b4s c5s d5e g4e | c5e a4e e5e c5e a5q f#5q | "
    "b5e g5e d5e g5e e5e g5e b4e e5e | c5e e5e g5e e5e f#5e e5e d5e c5e | "
    "b4s c5s d5s b4s g4e d5e e5s d5s c5s e5s g5e e5e | a5q f#5e. e5s g5h";
// The roots fall by fifths, E A D G C F# B E, with the diminished fifth between C and F# keeping
// them in the key.
constexpr const char* firstEpisodeChords = "Em Am | D G | C F#m7b5 | B7 Em | Am D | G C | F#m7b5 B7 | Em Em";
constexpr const char* firstEpisodeTune =
    "b5e g5e e5e g5e a5e e5e c5e e5e | a5e f#5e d5e f#5e g5e d5e b4e d5e | "
    "g5e e5e c5e e5e f#5e c5e a4e c5e | f#5e d#5e b4e d#5e e5q b4q | "
    "c5s d5s e5s c5s a4e e5e d5s e5s f#5s d5s a4e f#5e | b4s c5s d5s b4s g4e d5e c5s d5s e5s c5s g4e e5e | "
    "a4e c5e e5e a5e d#5e f#5e a5e b5e | g5e e5e b4e g4e e4h";
// Closes on a whole bar of E minor, where the second episode takes over with C.
constexpr const char* minorRitornelloChords = "Em B7 | Em Am | D G | C Am | F#m7b5 B7 | Em C | Am B7 | Em Em";
constexpr const char* minorRitornelloTune =
    "e5e b4e g4e b4e f#4e b4e d#5e f#5e | g5q. e5e e5q. c5e | "
    "f#5s g5s a5s f#5s d5e f#5e g5s a5s b5s g5s d5e b4e | e5e c5e g4e c5e a4e c5e e5e a5e | "
    "a5e c5e e5e a5e f#5e d#5e b4e a4e | g4e b4e e5e g5e g5e e5e c5e g4e | "
    "c5s b4s a4s c5s e5e a5e f#5e. e5s d#5q | e5h. rq";
// The closing bar stays on D7, the dominant, which pulls back to the G that opens the next
// ritornello.
constexpr const char* secondEpisodeChords = "C D | Bm Em | Am D | G Em | C Am | D D7 | G C | D7 D7";
constexpr const char* secondEpisodeTune =
    "e5e g5e c6e g5e f#5e a5e d6e a5e | d5e f#5e b5e f#5e e5e g5e b5e g5e | "
    "c5e e5e a5e e5e d5e f#5e a5e f#5e | b4e d5e g5e d5e b4e e5e g5e e5e | "
    "c5s d5s e5s c5s g4e c5e a4s b4s c5s a4s e4e a4e | f#4e a4e d5e f#5e a5q c6q | "
    "b5e a5e g5e d5e e5e g5e c6e e5e | d5q a5q f#5q d5q";
// Only two bars, and the final G fills one alone; the ending in baroque() counts on that last
// chord being a single span.
constexpr const char* codaChords = "C D7 | G";
constexpr const char* codaTune = "e5e g5e c6e e5e d5e c6e a5e f#5e | g5w";

// The harpsichord's running semiquavers, eight to each chord: broken upwards from the bass in the
// ritornelli, rocking between the chord tones in the episodes.
void figures(Instrument in, const std::vector<ChordSpan>& chart, bool broken, int loud, Dice& dice) {
    // A half-bar chord lasts 384 ticks, which gives eight sixteenths, one pass through the
    // pattern. A longer chord repeats it through i % 8.
    for (const ChordSpan& span : chart) {
        const auto t = voicing(span.chord, 64, 3);
        const int b = bassNote(span.chord, 50);
        // Only the broken pattern touches the bass note; the rocking one stays in the three upper
        // voices, which keeps the episodes lighter.
        const int brokenKeys[] = {b, t[0], t[1], t[2], t[1], t[0], t[1], t[2]};
        const int rockingKeys[] = {t[0], t[2], t[1], t[2], t[0], t[2], t[1], t[2]};
        const int* keys = broken ? brokenKeys : rockingKeys;
        for (std::uint32_t i = 0; i * sixteenth < span.length; ++i) {
            // The first of every four sixteenths is 10 louder, marking the beat: with loud 78 it
            // is about 78 and the others about 68.
            in.track->note(span.tick + i * sixteenth, sixteenth, in.channel, keys[i % 8],
                           loud - (i % 4 == 0 ? 0 : 10) + dice.between(-4, 4));
        }
    }
}

// The continuo: quavers leaping by octaves, the last of each chord stepping into the next bass.
void continuo(Instrument in, const std::vector<ChordSpan>& chart, int loud, Dice& dice) {
    for (std::size_t c = 0; c < chart.size(); ++c) {
        const ChordSpan& span = chart[c];
        const int root = bassNote(span.chord, 38);
        // The last chord has no successor, so it counts its own root as the next one and ends on
        // the octave.
        const int next = c + 1 < chart.size() ? bassNote(chart[c + 1].chord, 38) : root;
        // Approaches from the side the line comes from: the scale note below when the next bass is
        // higher, the one above when it is lower. An unchanged bass takes the octave instead.
        const int approach = next == root ? root + 12 : gMajor.step(next, next > root ? -1 : 1);
        const std::uint32_t quaver = 2 * sixteenth;
        const std::uint32_t count = span.length / quaver;
        for (std::uint32_t i = 0; i < count; ++i) {
            // A half-bar chord has four quavers: root, octave, root, approach note.
            const int key = i + 1 == count ? approach : (i % 2 == 0 ? root : root + 12);
            // Sounds for 80 of the quaver's 96 ticks, which keeps the leaps detached.
            in.track->note(span.tick + i * quaver, quaver - 16, in.channel, key,
                           loud - (i % 2 == 0 ? 0 : 8) + dice.between(-3, 3));
        }
    }
}

}  // namespace

// Seven sections of eight bars and a coda of two make 58 bars. `at` holds the start of the section
// being written, and each section moves it on, so the calls below stand in playing order.
Piece baroque() {
    Track conductor("Concerto in G");
    Track harpsichord("Cembalo"), oboe("Oboe"), violin("Violine"), cello("Violoncello"), strings("Streicher");
    // These point at the local tracks, so everything must be written before the tracks are moved
    // into the piece. The channels stay clear of 9, General MIDI's percussion channel.
    const Instrument hc{&harpsichord, 0}, ob{&oboe, 1}, vn{&violin, 2}, vc{&cello, 3}, st{&strings, 4};
    conductor.timeSignature(0, 4, 4);
    conductor.keySignature(0, 1, false);
    conductor.tempo(0, 96);
    // Program numbers count from 0, so 6 is the harpsichord and 68 the oboe. Pan 72 and 48 set
    // oboe and violin on either side of the centre, 64.
    setUp(hc, 0, 6, 84, 60, 40);
    setUp(ob, 0, 68, 96, 72, 45);
    setUp(vn, 0, 40, 90, 48, 45);
    setUp(vc, 0, 42, 92, 60, 40);
    setUp(st, 0, 48, 70, 64, 55, 15);
    // One source for all parts with a fixed seed: adding or removing a note shifts the velocities
    // of everything written after it.
    Dice dice(3);
    std::uint32_t at = 0;

    // Each ritornello: the oboe's theme, the violin a third below, everyone playing.
    auto ritornello = [&](const char* chords, const char* tune, int loud) {
        const auto section = chart(chords, at, bar);
        const auto theme = melody(tune, at, tpq, bar);
        play(ob, theme, loud, dice, bar);
        // Notes of a quarter or longer swell; shorter ones stay level. Harpsichord and cello get
        // no such curve and keep the full expression from setUp.
        phrasing(ob, theme, tpq, curve);
        // A gap of 3 semitones asks for a chord tone at least a minor third lower; where the chord
        // has none so near, the interval is wider.
        playHarmony(vn, theme, section, 3, loud - 8, dice, bar);
        phrasing(vn, theme, tpq, curve);
        figures(hc, section, true, loud - 8, dice);
        continuo(vc, section, loud - 4, dice);
        // Far below the soloists: a ritornello at 86 has the strings near 56, as a background.
        sustain(st, section, 60, 3, loud - 30, dice);
        breathe(st, section, 70, 96, curve);
        at += 8 * bar;
    };
    // Each episode: one soloist over rocking figures, the continuo lighter, no strings.
    auto episode = [&](const char* chords, const char* tune, Instrument solo, int loud) {
        const auto section = chart(chords, at, bar);
        const auto line = melody(tune, at, tpq, bar);
        play(solo, line, loud, dice, bar);
        phrasing(solo, line, tpq, curve);
        // With solo at 80 the accompaniment plays at 66, against only 8 and 4 below the theme in
        // the ritornelli.
        figures(hc, section, false, loud - 14, dice);
        continuo(vc, section, loud - 14, dice);
        at += 8 * bar;
    };

    ritornello(ritornelloChords, ritornelloTune, 86);
    episode(firstEpisodeChords, firstEpisodeTune, vn, 80);
    ritornello(minorRitornelloChords, minorRitornelloTune, 82);
    episode(secondEpisodeChords, secondEpisodeTune, ob, 80);
    ritornello(ritornelloChords, ritornelloTune, 84);
    // The first episode again, now with the oboe in the violin's place and a little softer.
    episode(firstEpisodeChords, firstEpisodeTune, ob, 76);
    ritornello(ritornelloChords, ritornelloTune, 90);

    const auto coda = chart(codaChords, at, bar);
    const auto tune = melody(codaTune, at, tpq, bar);
    play(ob, tune, 88, dice, bar);
    playHarmony(vn, tune, coda, 3, 80, dice, bar);
    // Figures and continuo stop before the last chord, which is written out by hand below;
    // otherwise they would run on through the final bar.
    figures(hc, std::vector<ChordSpan>(coda.begin(), coda.end() - 1), true, 80, dice);
    continuo(vc, std::vector<ChordSpan>(coda.begin(), coda.end() - 1), 84, dice);
    // The strings keep the last chord too, with four voices instead of three for a fuller close.
    sustain(st, coda, 60, 4, 62, dice);
    // The last chord spread from the bottom up, as a harpsichordist would.
    const int last[] = {43, 55, 59, 62, 67};
    // Each key enters 16 ticks after the one below and is shortened by as much, so all five end
    // together: the top one starts at 64 and lasts 704.
    for (std::uint32_t i = 0; i < 5; ++i) harpsichord.note(at + bar + 16 * i, bar - 16 * i, 0, last[i], 80);
    vc.track->note(at + bar, bar, 3, 43, 86);
    // `at` still marks the start of the coda, so the tempo falls from 96 to 90 there, to 82 half a
    // bar later and to 70 on the last chord.
    conductor.tempo(at, 90);
    conductor.tempo(at + bar / 2, 82);
    conductor.tempo(at + bar, 70);

    Piece piece{{1, tpq, {}}, {}};
    // The conductor goes first, since a multi-track MIDI file keeps its tempo map in the first
    // track.
    for (Track* track : {&conductor, &harpsichord, &oboe, &violin, &cello, &strings}) {
        // Moving leaves the local tracks emptied, so no instrument may be written to from here on.
        piece.song.tracks.push_back(std::move(*track));
    }
    piece.notes = {
        "Concerto in G-Dur fuer Oboe, Violine, Cembalo, Violoncello und Streicher.",
        "Musik fuer ZELMO, im italienischen Stil: Ritornell und Episoden im Wechsel.",
        "Das Ritornell: Oboe und Violine in Terzen ueber laufenden Sechzehnteln des Cembalos.",
        "Die Episoden steigen den Quintenzirkel hinab.",
        "Das dritte Ritornell steht in e-Moll.",
        "Das Violoncello spielt den Continuo in Achteln, jede Harmonie endet mit einem Leitton.",
        "Tempo 96 Viertel in der Minute.",
        "Gesetzt fuer General MIDI.",
        "Ritornello",
        "Episodio",
        "Fine",
    };
    return piece;
}

}  // namespace midigen

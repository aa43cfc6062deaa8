/*
 * Turns short text notation into pitches, chords and timed notes, and picks keys to play from
 * chords and scales. Melody and chart texts are cut into words: a melody word yields one note
 * starting at the running tick, a chart word one chord or a repeated bar. Chords hold pitch
 * classes, from 0 for C to 11 for B, whereas the functions that choose notes return MIDI keys,
 * twelve to the octave, and compare the two modulo 12.
 */
#include "theory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace midigen {
namespace {

int letterClass(char c) {
    static constexpr int classes[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower < 'a' || lower > 'g') throw std::invalid_argument(std::string("not a note letter: ") + c);
    return classes[lower - 'a'];
}

// Reads a letter with an optional sharp or flat; returns the pitch class and advances pos.
int readPitchClass(std::string_view text, std::size_t& pos) {
    int pc = letterClass(text.at(pos++));
    if (pos < text.size() && text[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pc;
        ++pos;
    }
    // Adding 12 first keeps "Cb" in range: -1 becomes 11, while "B#" goes from 12 to 0.
    return (pc + 12) % 12;
}

// The results are views into text, so they are valid only as long as its characters are.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        const std::size_t begin = pos;
        while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        if (pos > begin) result.push_back(text.substr(begin, pos - begin));
    }
    return result;
}

struct Quality {
    std::string_view name;
    std::vector<int> intervals;
};

// Longer names first, so that "m7b5" is not read as "m".
const std::vector<Quality>& qualities() {
    // Intervals go past 12 for ninths, elevenths and thirteenths, so code that compares pitch
    // classes must reduce them modulo 12.
    static const std::vector<Quality> list = {
        {"maj9", {0, 4, 7, 11, 14}},
        {"maj7", {0, 4, 7, 11}},
        {"m7b5", {0, 3, 6, 10}},
        {"dim7", {0, 3, 6, 9}},
        {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},
        {"add9", {0, 4, 7, 14}},
        {"7b9", {0, 4, 7, 10, 13}},
        {"m11", {0, 3, 7, 10, 14, 17}},
        {"m9", {0, 3, 7, 10, 14}},
        {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},
        {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},
        {"13", {0, 4, 7, 10, 14, 21}},
        {"9", {0, 4, 7, 10, 14}},
        {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"m", {0, 3, 7}},
        {"", {0, 4, 7}},
    };
    return list;
}

}  // namespace

int pitch(std::string_view name) {
    // The octave belongs to the letter, so "cb4" is B3 (59).
    std::size_t pos = 1;
    int accidental = 0;
    if (name.size() > 1 && name[1] == '#')
        accidental = 1, pos = 2;
    else if (name.size() > 1 && name[1] == 'b')
        accidental = -1, pos = 2;
    // "bb2" gives 12 * 3 + 11 - 1 = 46.
    return 12 * (std::stoi(std::string(name.substr(pos))) + 1) + letterClass(name[0]) + accidental;
}

bool Chord::has(int pitchClass) const {
    // The double modulo lets callers pass whole keys, even negative ones: -1 becomes 11.
    const int pc = ((pitchClass % 12) + 12) % 12;
    return std::ranges::any_of(intervals, [&](int i) { return (root + i) % 12 == pc; });
}

Chord chord(std::string_view symbol) {
    Chord result;
    std::size_t pos = 0;
    result.root = readPitchClass(symbol, pos);
    std::string_view rest = symbol.substr(pos);
    std::string_view bass;
    // The bass must be split off before the lookup below, which compares the whole remainder with
    // each name: "m7/G" would match none.
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        bass = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
    }
    const auto quality = std::ranges::find_if(qualities(), [&](const Quality& q) { return q.name == rest; });
    if (quality == qualities().end()) throw std::invalid_argument("unknown chord: " + std::string(symbol));
    result.intervals = quality->intervals;
    std::size_t bassPos = 0;
    result.bass = bass.empty() ? result.root : readPitchClass(bass, bassPos);
    return result;
}

namespace {

// How much a chord tone matters to the chord's colour when not all of them fit: the third (or the
// suspended note standing for it) and the seventh first, then the ninth, the fifth, and the root
// last, which the bass plays anyway.
int importance(int interval) {
    switch (interval) {
    case 3:
    case 4: return 0;
    case 2:
    case 5: return 1;  // sus2, sus4
    case 9:
    case 10:
    case 11: return 2;  // sixth or seventh
    case 13:
    case 14: return 3;  // ninth
    case 6:
    case 7:
    case 8: return 4;  // fifth
    case 0: return 5;
    default: return 6;  // eleventh, thirteenth
    }
}

}  // namespace

std::vector<int> voicing(const Chord& chord, int centre, int count) {
    // The pitch classes that fit, most important first.
    std::vector<int> intervals = chord.intervals;
    // For C7 the order becomes 4, 10, 7, 0, so with three voices E, B flat and G stay and the root
    // goes.
    std::ranges::stable_sort(intervals, {}, importance);
    std::vector<int> classes;
    for (int i : intervals) {
        const int pc = (chord.root + i) % 12;
        if (static_cast<int>(classes.size()) < count && std::ranges::find(classes, pc) == classes.end())
            classes.push_back(pc);
    }
    // Close position, starting from the inversion whose average lies nearest the centre.
    std::vector<int> best;
    double bestDistance = 1e9;
    // Tries each kept tone within an octave of the centre as the lowest note and stacks the next
    // ones above it. When count exceeds the number of classes, the stack runs on and doubles
    // tones. For C major, centre 60 and three notes, 55 60 64 wins with an average of 59.67.
    for (int low = centre - 12; low <= centre + 12; ++low) {
        if (std::ranges::find(classes, low % 12) == classes.end()) continue;
        std::vector<int> notes{low};
        for (int key = low + 1; static_cast<int>(notes.size()) < count; ++key) {
            if (std::ranges::find(classes, key % 12) != classes.end()) notes.push_back(key);
        }
        double mean = 0;
        for (int n : notes) mean += n;
        mean /= static_cast<double>(notes.size());
        // Strictly less, so on a tie the lower voicing stays.
        if (std::abs(mean - centre) < bestDistance) {
            bestDistance = std::abs(mean - centre);
            best = notes;
        }
    }
    return best;
}

int bassNote(const Chord& chord, int low) {
    // With bass C, a low of 40 leads to 48. The search ends only if chord.bass lies in 0 to 11.
    int key = low;
    while (key % 12 != chord.bass) ++key;
    return key;
}

int nearestChordTone(const Chord& chord, int key) {
    for (int d = 0; d < 12; ++d) {
        if (chord.has(key - d)) return key - d;
        if (chord.has(key + d)) return key + d;
    }
    // Twelve distances cover every pitch class, so only a chord without intervals gets here.
    return key;
}

int chordToneBelow(const Chord& chord, int key, int gap) {
    // A tone exactly gap below counts. For C major, key 72 and gap 3 the search starts at 69 and
    // stops at 67; it needs a chord with at least one interval to end.
    int candidate = key - gap;
    while (!chord.has(candidate)) --candidate;
    return candidate;
}

bool Scale::contains(int key) const {
    static constexpr int major[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int naturalMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const int degree = ((key - tonic) % 12 + 12) % 12;
    // Both tables have seven entries, which lets the conditional yield an array reference whose
    // end is known. Minor is the natural form, so G sharp is not in A minor.
    const auto& steps = minor ? naturalMinor : major;
    return std::ranges::find(steps, degree) != std::end(steps);
}

// Moves by semitones and counts only landings on scale keys: in C major, two steps up from 64 pass
// 65 and end on 67. Zero steps return the key as it is, even outside the scale.
int Scale::step(int key, int steps) const {
    const int direction = steps >= 0 ? 1 : -1;
    for (int n = 0; n != steps; n += direction) {
        key += direction;
        while (!contains(key)) key += direction;
    }
    return key;
}

std::vector<Note> melody(std::string_view text, std::uint32_t start, int division, std::uint32_t barTicks) {
    std::vector<Note> notes;
    std::uint32_t tick = start;
    for (std::string_view word : words(text)) {
        if (word == "|") {
            // A bar line must fall on a bar boundary; a note tied over one simply leaves it out.
            if (barTicks != 0 && (tick - start) % barTicks != 0) {
                throw std::invalid_argument("bar line " + std::to_string((tick - start) / barTicks + 1) + " off by " +
                                            std::to_string((tick - start) % barTicks) +
                                            " ticks in: " + std::string(text.substr(0, 40)));
            }
            continue;
        }
        std::size_t pos = 0;
        int key = -1;
        // A rest is stored as a note with key -1, so code using the result must test the key
        // before playing it.
        if (word[0] == 'r') {
            pos = 1;
        } else {
            while (pos < word.size() && !std::isdigit(static_cast<unsigned char>(word[pos]))) ++pos;
            while (pos < word.size() && std::isdigit(static_cast<unsigned char>(word[pos]))) ++pos;
            // The octave digits end the pitch, so in "e5e" the first e is the note and the second
            // its duration.
            key = pitch(word.substr(0, pos));
        }
        std::uint32_t ticks = 0;
        Note note{tick, 0, key, 0, 0.92};
        while (pos < word.size()) {
            // Durations add up until the word ends, so a tie is just one more: with 192 ticks a
            // quarter, "h+e" gives 384 + 96 = 480.
            const char c = word[pos++];
            std::uint32_t d = 0;
            switch (c) {
            case 'w': d = 4 * division; break;
            case 'h': d = 2 * division; break;
            case 'q': d = division; break;
            case 'e': d = division / 2; break;
            case 's': d = division / 4; break;
            case '+': continue;
            case '>': note.accent += 14; continue;
            case '-': note.accent -= 14; continue;
            case '!': note.legato = 0.5; continue;
            default: throw std::invalid_argument("bad melody word: " + std::string(word));
            }
            if (pos < word.size() && word[pos] == '.') {
                // Multiplying before dividing rounds down only once. An eighth of 96 ticks becomes
                // 144 dotted and 64 as a triplet.
                d = d * 3 / 2;
                ++pos;
            } else if (pos < word.size() && word[pos] == 't') {
                d = d * 2 / 3;
                ++pos;
            }
            ticks += d;
        }
        if (ticks == 0) throw std::invalid_argument("melody word without duration: " + std::string(word));
        note.length = ticks;
        notes.push_back(note);
        tick += ticks;
    }
    // The last bar needs no closing bar line, so its length is checked here.
    if (barTicks != 0 && (tick - start) % barTicks != 0) {
        throw std::invalid_argument("melody does not end on a bar line: " + std::string(text.substr(0, 40)));
    }
    return notes;
}

std::vector<ChordSpan> chart(std::string_view text, std::uint32_t start, std::uint32_t barTicks) {
    std::vector<ChordSpan> result;
    std::vector<std::vector<std::string_view>> bars{{}};
    for (std::string_view word : words(text)) {
        if (word == "|") {
            bars.emplace_back();
        } else if (word == "%") {
            // In the first bar size() - 2 wraps to a huge index and at() throws. The copied bar is
            // already expanded, so "F | % | %" gives three bars of F.
            bars.back() = bars.at(bars.size() - 2);
        } else {
            bars.back().push_back(word);
        }
    }
    // A closing bar line leaves an empty bar at the end, which is dropped; one anywhere else
    // throws below.
    if (bars.back().empty()) bars.pop_back();
    std::uint32_t tick = start;
    for (const auto& bar : bars) {
        if (bar.empty()) throw std::invalid_argument("empty bar in chord chart");
        const std::uint32_t each = barTicks / static_cast<std::uint32_t>(bar.size());
        for (std::string_view symbol : bar) {
            result.push_back({tick, each, chord(symbol)});
            tick += each;
        }
    }
    return result;
}

// Takes the first span that ends after tick, which relies on spans in ascending order; a tick
// before the first span gets its chord. The chart must not be empty, and the returned reference
// points into it.
const Chord& chordAt(const std::vector<ChordSpan>& chart, std::uint32_t tick) {
    for (const ChordSpan& span : chart) {
        if (tick < span.tick + span.length) return span.chord;
    }
    return chart.back().chord;
}

}  // namespace midigen

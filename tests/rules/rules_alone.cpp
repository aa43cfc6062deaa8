// The rules as a program of their own: it links zelmo_rules and nothing else of the game. Beside a
// few single checks it plays one whole game from a fixed seed the way the board's handlers drive the
// rules, and checks along the way what must hold at every moment of a game. Any failed check makes
// the exit status non-zero.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "rules/game.h"
#include "rules/grade.h"
#include "rules/line_finder.h"
#include "rules/placement_rule.h"
#include "rules/ranking.h"

namespace {

using namespace rules;

int failures = 0;

void check(bool ok, const char* what) {
    if (ok) return;
    ++failures;
    std::fprintf(stderr, "rules_alone: failed: %s\n", what);
}

void singleChecks() {
    Gitter board{};
    for (int X = 0; X < 8; ++X) board[X][7] = {stone::rot, 1, 0};  // the last row of an 8 board, full
    check(frei(board, 8, 7, 6, aos{stone::rot, 2}), "a stone of the same colour fits above a full row");
    check(vollLines(board, 8).wr == 7, "the full last row is found");
    check(keitFor(20, 8, schwFor(GradeSwitches{.lampe = true})) == 15, "the hardest grade");
    check(einordnen({900, 800, 700, 0, 0, 0, 0, 0, 0, 0}, 800) == 2, "a score goes below its equal");
}

// Our own small generator (64-bit linear congruential), so the game is the same on every machine
// and with every standard library.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    int operator()(int n) {
        check(n > 0, "the rules draw from a range that is not empty");
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        ++draws;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    int draws = 0;

private:
    std::uint64_t state_;
};

// What happened in the game, and the score it adds up to: 1 per stone, 50 per line, 5 back for
// a stone blitzed away, an undo, and 3 for a swap, never below 0.
struct Tally {
    int stones = 0, blitzEmpty = 0, blitzed = 0, lines = 0, undos = 0, swaps = 0;
    int steps = 0, eaten = 0, decays = 0, seconds = 0, staged = 0;
    bool red = false, timeUp = false, clamped = false;
    bool set[stone::Wanderstein + 1] = {};
    int score = 0;
    void add(int n) {
        clamped = clamped || score + n < 0;
        score = std::max(0, score + n);
    }
    int sum() const { return stones + 50 * lines - 5 * (blitzed + undos) - 3 * swaps; }
};

int countCode(const Game& g, int code) {
    int n = 0;
    for (int X = 0; X < g.setup.grsse; ++X)
        for (int Y = 0; Y < g.setup.grsse; ++Y) n += g.gitter[X][Y][kCode] == code;
    return n;
}

// What holds between any two events of a game.
void invariants(const Game& g, const Tally& t) {
    check(g.punkte >= 0, "the score is never negative");
    check(g.punkte == t.score, "the score adds up: 1 per stone, 50 per line, less the costs");
    check(t.clamped || g.punkte == t.sum(), "without a penalty dropped at zero the plain sum holds");
    const int wanderer = countCode(g, stone::Wanderstein);
    check(wanderer <= 1, "one Wanderstein at most");
    check(wanderer == (g.wanderstein.wada ? 1 : 0), "the Wanderstein lies on the board once it is set");
    if (g.wanderstein.wada) {
        const Cell w = g.wanderstein.powag;
        check(g.gitter[w.X][w.Y][kCode] == stone::Wanderstein, "the Wanderstein is where it is said to be");
    }
    check(countCode(g, stone::Warnlampe) == g.lampen.anz && g.lampen.anz <= 2, "the lamps set stay, two at most");
    const bool zeitjoker = g.zeitjoker.a90 || g.zeitjoker.zerfall;
    check(countCode(g, stone::Zeitjoker) == (zeitjoker ? 1 : 0), "a Zeitjoker lies there while it counts or decays");
    int slots = 0;
    for (int k = 1; k <= 3; ++k) {
        if (!g.jokers.welches3[k]) continue;
        ++slots;
        const Cell c = g.jokers.pora[k];
        check(g.gitter[c.X][c.Y][kCode] == stone::Joker, "a Joker's slot points at its Joker");
    }
    check(countCode(g, stone::Joker) == slots, "every Joker on the board holds a slot");
    check(slots <= g.jokers.welches && g.jokers.welches <= 3, "at most three Jokers are in play");
    check(countCode(g, stone::Blitz) == 0, "the Blitz never rests on the board");
}

// The cells a player fond of lines tries: for a stone the empty cells of the fullest lines first,
// for the Blitz the stones of the emptiest lines first.
std::vector<Cell> tryOrder(const Game& g) {
    const int n = g.setup.grsse;
    const bool blitz = g.wert[0] == stone::Blitz;
    std::vector<int> inRow(static_cast<std::size_t>(n)), inColumn(static_cast<std::size_t>(n));
    for (int X = 0; X < n; ++X)
        for (int Y = 0; Y < n; ++Y) {
            const bool filled = g.gitter[X][Y][kCode] != stone::leer;
            inRow[static_cast<std::size_t>(Y)] += filled;
            inColumn[static_cast<std::size_t>(X)] += filled;
        }
    struct Try {
        Cell c;
        int rank;
    };
    std::vector<Try> tries;
    for (int Y = 0; Y < n; ++Y)
        for (int X = 0; X < n; ++X) {
            const bool empty = g.gitter[X][Y][kCode] == stone::leer;
            const int fullness = inRow[static_cast<std::size_t>(Y)] + inColumn[static_cast<std::size_t>(X)];
            const int rank = blitz ? (empty ? 100 : 0) + fullness : (empty ? 0 : 100) - fullness;
            tries.push_back({Cell{X, Y}, rank});
        }
    std::stable_sort(tries.begin(), tries.end(), [](const Try& a, const Try& b) { return a.rank < b.rank; });
    std::vector<Cell> cells;
    for (const Try& t : tries) cells.push_back(t.c);
    return cells;
}

bool inLine(const Game& g, Line line, Cell c) { return line == Line::row ? c.Y == g.linien.wr : c.X == g.linien.sr; }

// A line's sweep as the board runs it: the wave over its cells with the Wanderstein held, the
// points, then the clearing.
Game sweep(Game g, Line line, Generator& gen, Tally& t) {
    const Draw draw = [&gen](int n) { return gen(n); };
    for (int i = 0; i < g.setup.grsse; ++i) {
        const int before = gen.draws;
        const WandersteinStep held = wandersteinTick(g, true, draw);
        check(gen.draws == before && !held.to, "the Wanderstein holds still during a sweep");
        const JokersSwept j = sweepReaches(g, line, i);
        check(!j.lastJokerGone || j.game.jokers.welches == 0, "the last Joker gone leaves none in play");
        g = j.game;
    }
    for (int k = 1; k <= 3; ++k)
        check(!g.jokers.welches3[k] || !inLine(g, line, g.jokers.pora[k]), "the wave frees every Joker in its line");
    g = sweepFinished(g);
    t.add(linienPunkte);
    ++t.lines;
    const bool zeitjokerInLine = g.zeitjoker.a90 && inLine(g, line, g.zeitjoker.p900);
    g = clearLine(g, line);
    for (int i = 0; i < g.setup.grsse; ++i) {
        const Cell c = lineCell(g, line, i);
        const int code = g.gitter[c.X][c.Y][kCode];
        check(code == stone::leer || (code == stone::Zeitjoker && zeitjokerInLine), "a cleared line is empty");
    }
    return g;
}

// The stone in hand replaced by special stone `code` with what the generator would have noted
// for it; the game stages the special stones the seed has not brought.
void stage(Game& g, int code) {
    g.wert[0] = static_cast<std::int8_t>(code);
    g.rrr = keinMuster;
    g.merkfarbe = code;
    g.undoOffered = false;
    if (code == stone::Zeitjoker) {
        g.zeitjoker.z90 = zeitjokerSekunden;
        g.zeitjoker.f90 = ersteZerfallsstufe;
    }
    if (code == stone::Joker) ++g.jokers.welches;
}

bool mayStage(const Game& g, int code) {
    switch (code) {
    case stone::Wanderstein: return !g.wanderstein.wada;
    case stone::Warnlampe: return g.lampen.anz < 2;
    case stone::Zeitjoker: return !g.zeitjoker.a90 && !g.zeitjoker.zerfall;
    case stone::Joker: return g.jokers.welches < 3;
    default: return true;
    }
}

Game decay(Game g, Tally& t) {
    const Cell c = g.zeitjoker.p900;
    for (int stage = ersteZerfallsstufe; stage <= letzteZerfallsstufe; ++stage) {
        const DecayStep d = decayStep(g);
        check(d.picture == stage && d.gone == (stage == letzteZerfallsstufe), "the decay runs through its stages");
        g = d.game;
    }
    check(g.gitter[c.X][c.Y][kCode] == stone::leer && !g.zeitjoker.zerfall, "a decayed Zeitjoker leaves its cell");
    ++t.decays;
    return g;
}

// A second of the clock with the Wanderstein's four beats in it.
Game tick(Game g, Generator& gen, Tally& t) {
    const Draw draw = [&gen](int n) { return gen(n); };
    const Second s = second(g);
    g = s.game;
    ++t.seconds;
    check(s.turnsRed == (g.zeitablauf == zeitrot(g)), "red exactly half a minute before the end");
    t.red = t.red || s.turnsRed;
    if (s.decayStarts) g = decay(g, t);
    if (s.timeUp) {
        t.timeUp = true;
        return g;
    }
    for (int beat = 0; beat < 4; ++beat) {
        const WandersteinStep w = wandersteinTick(g, false, draw);
        if (w.to) {
            ++t.steps;
            t.eaten += isRegular(g.gitter[w.to->X][w.to->Y][kCode]);
            check(w.game.gitter[w.from->X][w.from->Y][kCode] == stone::leer, "the Wanderstein leaves its cell empty");
        }
        g = w.game;
        invariants(g, t);
    }
    return g;
}

// One turn of the player: perhaps an undo or a swap, then the stone in hand set where it is first
// accepted, its lines swept, and the next stone drawn. False when no cell takes the stone.
bool turn(Game& g, int number, Generator& gen, Tally& t) {
    const Draw draw = [&gen](int n) { return gen(n); };
    if (t.undos == 0 && number > 5 && undoPossible(g) && g.punkte >= rueckKosten) {
        const aos inHand = g.wert;
        const Cell last = g.last;
        const aos set{g.gitter[last.X][last.Y][kCode], g.gitter[last.X][last.Y][kMuster]};
        const NextStone back = *undo(g, draw);
        check(back.takenBack == last && back.game.wert == set, "the undo takes the stone set last into the hand");
        check(back.game.gitter[last.X][last.Y][kCode] == stone::leer, "the undo empties its cell");
        check(back.game.merkfarbe == inHand[0], "the stone in hand waits parked");
        g = back.game;
        t.add(-rueckKosten);
        ++t.undos;
    } else if (t.swaps == 0 && number > 8 && swapPossible(g, 0) && g.rcksetzer == rueck::normal &&
               g.punkte >= tauschKosten) {
        const aos before = g.wert;
        g = swap(g, 0, draw)->game;
        check(isRegular(g.wert[0]) && g.wert[0] != before[0] && g.wert[1] != before[1],
              "a swap brings a regular stone of another colour and pattern");
        t.add(-tauschKosten);
        ++t.swaps;
    }
    // The seed alone brings few special stones in one game; from the twelfth turn on each one it has
    // not brought comes into the hand in its stead, once ten clicks allow special stones at all.
    if (number >= 12 && number % 3 == 0 && g.gleich >= 10 && isRegular(g.wert[0]) && g.rcksetzer == rueck::normal) {
        for (int code : {stone::Zeitjoker, stone::Wanderstein, stone::Joker, stone::Warnlampe, stone::Blitz}) {
            if (t.set[code] || !mayStage(g, code)) continue;
            stage(g, code);
            ++t.staged;
            break;
        }
    }
    invariants(g, t);

    std::optional<Placed> placed;
    for (const Cell c : tryOrder(g)) {
        Placed p = place(g, c);
        if (p.accepted) {
            placed = p;
            break;
        }
    }
    if (!placed) {
        for (int tag = 0; tag < 3 && !placed; ++tag) {
            if (!swapPossible(g, tag)) continue;
            g = swap(g, tag, draw)->game;
            t.add(-tauschKosten);
            ++t.swaps;
            return true;
        }
        return false;
    }
    const Cell c = placed->game.last;
    const bool regular = isRegular(placed->stone);
    if (placed->blitz) {
        const bool onStone = g.gitter[c.X][c.Y][kCode] != stone::leer;
        t.add(onStone ? -5 : 0);
        ++(onStone ? t.blitzed : t.blitzEmpty);
    } else {
        t.add(steinPunkte);
        ++t.stones;
    }
    t.set[placed->stone] = true;
    g = placed->game;
    invariants(g, t);

    bool line = false;
    if (!placed->blitz) {
        g = findLines(g);
        line = g.linien.wr >= 0 || g.linien.sr >= 0;
        check(!line || !g.undoOffered, "no undo for a stone that completed a line");
        if (g.linien.wr >= 0) g = sweep(g, Line::row, gen, t);
        if (g.linien.sr >= 0) g = sweep(g, Line::column, gen, t);
    }
    const bool specialBefore = !regular;
    const NextStone next = nextStone(g, true, draw);
    g = next.game;
    check(!(specialBefore && isSpecial(g.wert[0])), "two special stones never follow each other");
    check(g.undoOffered == (regular && !line && isRegular(g.wert[0])),
          "the undo is offered for a regular stone after a regular stone that completed no line");
    invariants(g, t);
    return true;
}

int playAGame(std::uint64_t seed) {
    Generator gen(seed);
    const Draw draw = [&gen](int n) { return gen(n); };
    const GameSetup setup{
        .grsse = 8, .zeit = 10, .blitz = true, .joker = true, .rad = true, .lampe = true, .wanderer = true};
    Tally t;
    Game g = freshBoard(Game{}, setup);
    check(!g.lauf && g.gitter == Gitter{} && g.punkte == 0, "the play panel opens on an empty board");
    check(!place(g, Cell{0, 0}).accepted, "no stone is set before START");
    g = newGame(g, setup, draw).game;
    check(g.lauf && isRegular(g.wert[0]) && !g.undoOffered, "START brings a regular stone and no undo");

    int turns = 0;
    bool stuck = false;
    while (!t.timeUp) {
        if (!stuck && g.zeitablauf % 2 == 0) {
            ++turns;
            stuck = !turn(g, turns, gen, t);
        }
        g = tick(g, gen, t);
    }
    check(g.zeitablauf == maxzeit(g) && t.red, "the game runs its ten minutes and turns red before the end");

    const Game ended = endGame(g);
    check(!ended.lauf && ended.punkte == g.punkte && ended.gitter == g.gitter, "the end keeps score and board");
    check(ended.zur == std::array<bool, 3>{true, true, true}, "the end restores the three swaps");
    check(!place(ended, tryOrder(ended).front()).accepted, "no stone is set after the end");

    check(t.lines >= 1, "a line was swept");
    check(t.undos == 1 && t.swaps >= 1, "an undo and a swap were made");
    for (int code : {stone::Joker, stone::Zeitjoker, stone::Warnlampe, stone::Blitz, stone::Wanderstein})
        check(t.set[code], "every special stone was set");
    check(t.decays >= 1, "a Zeitjoker counted down and decayed");
    check(t.steps >= 1, "the Wanderstein wandered");

    const int s = ended.punkte;
    check(s > 0, "the game scored");
    const int rank = einordnen({s + 200, s + 100, s, s / 2, 0, 0, 0, 0, 0, 0}, s);
    check(rank == 3, "the score is ranked below its equal and above the first lower one");

    std::printf(
        "rules_alone: seed %llu, %d turns, %d stones, %d lines, %d Blitz (%d on stones), %d undo, %d swaps, "
        "%d staged, %d Wanderstein steps (%d stones eaten), %d decays, %d s, score %d, place %d%s\n",
        static_cast<unsigned long long>(seed), turns, t.stones, t.lines, t.blitzEmpty + t.blitzed, t.blitzed, t.undos,
        t.swaps, t.staged, t.steps, t.eaten, t.decays, t.seconds, s, rank + 1, stuck ? ", stuck at the end" : "");
    return 0;
}

}  // namespace

int main() {
    singleChecks();
    playAGame(20240611);
    if (failures > 0) std::fprintf(stderr, "rules_alone: %d checks failed\n", failures);
    return failures == 0 ? 0 : 1;
}

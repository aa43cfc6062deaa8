#pragma once
// A game as one value: everything the rules decide about it, from the cells and the stone in hand to
// the score, the clock and the special stones. Each rule of change is a function that takes the
// value and one input and returns the new value with what happened, so the handlers of the board
// and the function bar only animate and draw what comes back. Random numbers come in as a Draw,
// so one seed gives one game.
#include <array>
#include <optional>

#include "rules/board_model.h"
#include "rules/line_finder.h"
#include "rules/stone_choice.h"

namespace rules {

// What the settings fix for one game.
struct GameSetup {
    int grsse = 10;  // board size, 8..10
    int zeit = 10;   // minutes of the game: 10, 15 or 20
    bool blitz = false;
    bool joker = false;  // the Zeitjoker
    bool rad = false;    // the Joker
    bool lampe = false;
    bool wanderer = false;
};

// Points and durations of the rules.
constexpr int steinPunkte = 1;           // every stone set
constexpr int linienPunkte = 50;         // every line swept away
constexpr int rueckKosten = 5;           // an undo
constexpr int tauschKosten = 3;          // a swap
constexpr int zeitjokerSekunden = 90;    // the Zeitjoker's countdown on the board
constexpr int rotSekunden = 30;          // the last half minute shows in red
constexpr int letzteZerfallsstufe = 16;  // the Zeitjoker decays through pictures 11..16
constexpr int ersteZerfallsstufe = 11;
constexpr int wandersteinUnruhe = 16;  // restlessness beyond which the Wanderstein steps

constexpr Cell keineZelle{-1, -1};

// The undo's stage: nothing taken back, the stone set last is to come back into the hand, it is
// in hand and the stone that was there waits parked in merkfarbe and merkwert.
namespace rueck {
constexpr int normal = 0;
constexpr int zuruecknehmen = 1;
constexpr int inDerHand = 2;
}  // namespace rueck

struct ZeitjokerState {
    bool a90 = false;        // one stands on the board and counts down
    int z90 = 0;             // seconds left
    int f90 = 0;             // next decay stage 11..16; 17 when the decay is over
    bool zerfall = false;    // its countdown is over and it decays
    Cell p900 = keineZelle;  // its cell
};

// Slots and lamps are numbered from 1, as the game counts them; index 0 is never used.
struct JokerState {
    int welches = 0;                 // Jokers in play, the one in hand included
    std::array<bool, 4> welches3{};  // slot 1..3 holds a Joker on the board
    std::array<Cell, 4> pora{keineZelle, keineZelle, keineZelle, keineZelle};  // the Jokers' cells
};

struct LampState {
    int anz = 0;                                                   // lamps set in this game, 0..2
    std::array<Cell, 3> pola{keineZelle, keineZelle, keineZelle};  // lamps 1 and 2 in the order set
};

struct WandersteinState {
    bool wada = false;        // it has been set in this game
    Cell powag = keineZelle;  // its cell
    int wazahl = 0;           // restlessness; a step is due when it passes wandersteinUnruhe
};

struct Game {
    GameSetup setup;
    Gitter gitter{};
    aos wert{0, 0};                             // the stone in hand
    Cell last{0, 0};                            // the cell of the last accepted click (mx, my)
    bool lauf = false;                          // a game runs: START was pressed and the game has not ended
    int punkte = 0;                             // the score, never below 0
    std::array<bool, 3> zur{true, true, true};  // swaps still available
    bool undoOffered = false;                   // ZURÜCK may be pressed
    bool gesetzt = false;                       // no stone set yet in this game, or the last one set was special
    int zeitablauf = 0;                         // game seconds played

    // What the stone generator remembers.
    int rrr = keinMuster;  // pattern index 0..5 of the stone in hand, keinMuster while it is special
    int merkfarbe = -1;    // code of the stone drawn last; during an undo the parked stone's
    int merkwert = -1;     // pattern index of the regular stone drawn last (or the parked one)
    int gleich = 0;        // accepted clicks of this game, counted up to 10
    int rcksetzer = rueck::normal;

    CompletedLines linien;  // the lines the last check found, until the next stone is drawn

    ZeitjokerState zeitjoker;
    JokerState jokers;
    LampState lampen;
    WandersteinState wanderstein;
};

// The score after n points won or lost: it never goes below 0.
constexpr int withPoints(int punkte, int n) { return punkte + n < 0 ? 0 : punkte + n; }

// The game's length in seconds, and the second from which it shows in red.
constexpr int maxzeit(const Game& g) { return g.setup.zeit * 60; }
constexpr int zeitrot(const Game& g) { return maxzeit(g) - rotSekunden; }

// The play panel is opened: an empty board, no game runs, three swaps, score and clock at 0. What
// the generator remembers goes on from the game before.
Game freshBoard(const Game& before, const GameSetup& setup);

// What drawing or taking back the next stone did.
struct NextStone {
    Game game{};
    std::optional<Cell> takenBack{};  // the cell a stone was taken back from
    bool restored = false;            // the parked stone came back into the hand
    int drawn = stone::leer;          // the code drawn at random; leer when none was drawn
};
// The next stone into the hand; rk allows a special stone and decides the undo anew (false for a
// swap). During an undo it takes the stone set last back, or brings the parked stone back.
NextStone nextStone(const Game& g, bool rk, const Draw& draw);

// START: a game with the options of `setup` begins on an empty board with its first stone in hand
// and nothing to take back. What the generator remembers goes on from the game before.
NextStone newGame(const Game& before, const GameSetup& setup, const Draw& draw);

struct Placed {
    Game game{};
    bool accepted = false;
    bool blitz = false;       // the Blitz hit the cell, which is empty now
    int stone = stone::leer;  // the code set
    int jokerSlot = -1;       // the slot a Joker claimed
};
// A click on cell c with the stone in hand. A refused click changes nothing.
Placed place(const Game& g, Cell c);

// The completed lines after a placement; no undo is offered for a placement that completed one.
Game findLines(const Game& g);

enum class Line { row, column };
// The cell at position i of the row wr or the column sr of the last check.
Cell lineCell(const Game& g, Line line, int i);

struct JokersSwept {
    Game game{};
    bool lastJokerGone = false;  // no Joker is left in play
    int freed = 0;               // slots freed
};
// The sweep's wave reaches position i of a line: a Joker there leaves its slot.
JokersSwept sweepReaches(const Game& g, Line line, int i);
// A line's sweep is over: it scores.
Game sweepFinished(const Game& g);
// Everything but a Zeitjoker leaves the swept line.
Game clearLine(const Game& g, Line line);

struct Second {
    Game game{};
    bool countdown = false;    // a Zeitjoker counted down; its seconds left are in game.zeitjoker.z90
    bool decayStarts = false;  // its countdown is over
    bool turnsRed = false;     // the last half minute begins
    bool timeUp = false;       // the game's time is over
};
// One second of game time.
Second second(const Game& g);

struct DecayStep {
    Game game{};
    int picture = 0;    // the stage to show now
    bool gone = false;  // the decay is over and the cell is empty
};
// One step of the Zeitjoker's decay.
DecayStep decayStep(const Game& g);

struct WandersteinStep {
    Game game{};
    std::optional<Cell> from{}, to{};  // the step taken, if any
};
// One beat of the Wanderstein: unless held (a line sweeps, a click is handled) it grows restless,
// and past its threshold it steps onto a neighbouring cell it may enter, destroying what lies there.
WandersteinStep wandersteinTick(const Game& g, bool held, const Draw& draw);

// ZURÜCK while it is offered: the stone set last comes back into the hand, for rueckKosten points.
// None when it is refused.
bool undoPossible(const Game& g);
std::optional<NextStone> undo(const Game& g, const Draw& draw);
// TAUSCH with swap `tag` 0..2 while it is unused and the stone in hand is regular: a new regular
// stone for it, for tauschKosten points. None when it is refused.
bool swapPossible(const Game& g, int tag);
std::optional<NextStone> swap(const Game& g, int tag, const Draw& draw);

// The game's time is over, or START and yes ended it: it no longer runs, its swaps are restored.
Game endGame(const Game& g);
// The game is given up: it no longer runs and nothing of it goes on, the decay neither.
Game abandon(const Game& g);

}  // namespace rules

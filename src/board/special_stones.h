#pragma once
// The special stones on the board: the Blitz animation, the Zeitjoker's countdown and decay, the
// Joker wheels, the blinking Warnlampen and the wandering Wanderstein, each driven by its timer.
#include <array>
#include <cstdint>

#include "board/board.h"

namespace board {

// One Joker wheel slot.
struct raeder {
    ui::Point platz{};      // pixel position of its Joker; (-1, -1) once the slot is freed
    std::int8_t phase = 0;  // wheel picture 1..3 shown last
    std::int8_t wxx = 0;    // the slot's own number while its Joker turns, 0 when free
};

// Slots and lamps are numbered from 1, as the game counts them; index 0 is never used.
struct SpecialState {
    // Blitz
    ui::Point pobl = keine;     // the cell it hit
    std::uint8_t bltzzahl = 0;  // ticks of the running animation
    bool bltz = false;          // the skull comes next

    // Zeitjoker
    bool a90 = false;        // one stands on the board and counts down
    std::int8_t z90 = 0;     // seconds left
    std::int8_t f90 = 0;     // next decay picture, 11..16, 17 when the decay is over
    ui::Point p90 = keine;   // its pixel position
    ui::Point p900 = keine;  // its cell

    // Joker
    std::int8_t welches = 0;                                    // Jokers in play, the one in hand included
    std::array<int, 4> welches3{};                              // slot 1..3 in use (1) or free (0)
    std::array<raeder, 4> radl{};                               // the wheels of slots 1..3
    std::array<ui::Point, 4> pora{keine, keine, keine, keine};  // cells of the Jokers of slots 1..3

    // Warnlampe
    std::uint8_t anz = 0;                                // lamps set in this game, 0..2
    std::array<ui::Point, 3> pola{keine, keine, keine};  // lamps 1 and 2 in the order they were set
    bool lafa = false;                                   // blink phase

    // Wanderstein
    bool wada = false;        // it has been set in this game
    ui::Point powag = keine;  // its cell
    ui::Point powa = keine;   // its pixel position
    ui::Point alt = keine;    // its pixel position before the last step
    int wfase = 40;           // next picture, 40..44
    int wazahl = 0;           // restlessness; a step is due when it passes 16
};

SpecialState& specials();

// The bookkeeping of a new game: no special stone in play, every slot and lamp free, the countdown
// label hidden.
void resetSpecialStones();
// A game starts afresh: no Zeitjoker counts down any more.
void forgetZeitjoker();

// Claims the lowest free Joker wheel slot and returns its number 1..3, or -1 when all are in use.
int welchesfrei();
// Frees slot k when the line sweep reaches its Joker; the wheel timer stops with the last Joker.
void freeJokerSlot(int k);

// One second of game time for a Zeitjoker on the board: "89" down to "00", then its decay starts.
void countdown90();

void Timer4Timer();  // Joker wheels, 75 ms
void Timer5Timer();  // Zeitjoker decay, 100 ms
void Timer6Timer();  // Warnlampe blinking, 750 ms
void Timer7Timer();  // Blitz animation, 70 ms
void Timer8Timer();  // Wanderstein, 250 ms

// One step of the Wanderstein onto a neighbouring cell it may enter, if there is one.
void schritt();

}  // namespace board

/*
 * Holds the two text sets and the pointer that decides which one words() hands to the drawing
 * code.
 */
#include "words.h"

namespace art {

// Entries are matched to the fields by position alone, and all are strings, so a swapped pair
// compiles unnoticed.
const Words german{
    "",
    "NEU",
    "ENDE",
    "START",
    "ENDE",
    "PUNKTE",
    "MIN",
    "SEK",
    "TAUSCH",
    "ZURÜCK",
    {"STILLE", "NUR GERÄUSCHE", "NUR MUSIK", "GERÄUSCHE + MUSIK"},
    "MAUSTEMPO",
    "SCHWIERIGKEIT",
    "UHR",
    "SONDERSTEINE",
    "GRÖSSE",
    "ZEIT",
    {"Wollen Sie", "das Spiel wirklich", "abbrechen?"},
    "JA",
    "NEIN",
    "BESTENLISTE",
    "Bitte etwas Geduld!",
};

const Words english{
    "en",
    "NEW",
    "END",
    "START",
    "END",
    "SCORE",
    "MIN",
    "SEC",
    "SWAP",
    "UNDO",
    {"SILENCE", "SOUNDS ONLY", "MUSIC ONLY", "SOUNDS + MUSIC"},
    "MOUSE SPEED",
    "DIFFICULTY",
    "CLOCK",
    "SPECIAL STONES",
    "SIZE",
    "TIME",
    {"Do you really", "want to abandon", "the game?"},
    "YES",
    "NO",
    "HIGH SCORES",
    "Please wait a moment!",
};

namespace {
// Points at a set without copying it, so whatever useWords receives must outlive later words()
// calls.
const Words* current = &german;
}

const Words& words() { return *current; }
void useWords(const Words& set) { current = &set; }

}  // namespace art

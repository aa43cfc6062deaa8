#pragma once
// The game's options and the difficulty grade derived from them. They live for the whole run: the
// menu changes them, the settings file restores them at start and stores them at shutdown.
#include <array>
#include <filesystem>
#include <optional>

#include "platform/mouse_parameters.h"
#include "platform/paths.h"
#include "platform/unusable.h"

namespace settings {

struct Settings {
    int grsse = 10;         // board edge length in cells: 8, 9 or 10
    int zeit = 15;          // game duration in minutes: 10, 15 or 20
    int gm = 3;             // mouse speed step, index into mgeschw; never stored
    bool blitz = true;      // Blitz may be drawn
    bool joker = true;      // Zeitjoker (the stone marked "90") may be drawn
    bool rad = false;       // Joker (the wheel) may be drawn
    bool lampe = false;     // Warnlampe may be drawn
    bool wanderer = false;  // Wanderstein may be drawn
    bool uhrda = false;     // the wall clock is shown
    bool ton = true;        // sound effects are played
    bool musik = false;     // background music is played
    // The stones wear the colour aid's palette, told apart under every colour-vision deficiency.
    bool farbhilfe = false;
    int schw = 3;  // special-stone share of the grade
    int keit = 3;  // difficulty grade 1..15
    // The system pointer's own values found at start, given back exactly at the end; none without X.
    std::optional<platform::PointerControl> mmerk;
    // The data file of this run, chosen once by window construction: the settings and the best
    // lists are read from it and written to it, and to no other, whatever changes meanwhile. Empty
    // when the run has none: the game then plays without saving.
    std::filesystem::path datei;
    // Why there is no data file this run.
    std::optional<platform::Unusable> noDatei;
};

// System mouse parameters of each mouse speed step: first and second acceleration threshold,
// acceleration level.
constexpr std::array<std::array<int, 3>, 7> mgeschw{{
    {0, 0, 0},
    {10, 0, 1},
    {7, 0, 1},
    {4, 0, 1},
    {4, 10, 2},
    {4, 7, 2},
    {4, 4, 2},
}};

Settings& state();
void resetState();

// What other parts of the program change of the settings goes through these.
// The menu's choices: sound selector, size and length dials, a special stone's switch, mouse speed,
// and the wall clock's switch.
void chooseSound(bool musik, bool ton);
void chooseBoardSize(int grsse);
void chooseGameLength(int zeit);
void flipSpecialStone(bool Settings::*stone);
void chooseMouseSpeed(int gm);
void showWallClock(bool on);
// The colour aid on or off (its key on the menu and during a game).
void chooseColourAid(bool on);
// The grade the menu worked out from the options: the special stones' share, the grade itself.
void setSpecialShare(int schw);
void setGrade(int keit);
// Window construction notes the system pointer's values found at start and the data file of the run.
void rememberPointer(std::optional<platform::PointerControl> found);
void useDataFile(platform::DataFileChoice choice);

}  // namespace settings

/*
 * Holds the run's one Settings object behind setters that store values unchecked, so callers must
 * pass allowed ones. state() hands out the same object, which readEinst fills directly.
 */
#include "settings/settings.h"
#include "platform/run_state.h"

#include <utility>

namespace settings {

namespace {
platform::RunState<Settings> current;
}

Settings& state() { return *current; }
void resetState() { current.reset(); }

void chooseSound(bool musik, bool ton) {
    current->musik = musik;
    current->ton = ton;
}

void chooseBoardSize(int grsse) { current->grsse = grsse; }

void chooseGameLength(int zeit) { current->zeit = zeit; }

// The caller names the switch by member pointer: with &Settings::rad the default false becomes
// true, and a second call turns it back.
void flipSpecialStone(bool Settings::*stone) { (*current).*stone = !((*current).*stone); }

void chooseMouseSpeed(int gm) { current->gm = gm; }

void setSpecialShare(int schw) { current->schw = schw; }

void setGrade(int keit) { current->keit = keit; }

void showWallClock(bool on) { current->uhrda = on; }

void chooseColourAid(bool on) { current->farbhilfe = on; }

void rememberPointer(std::optional<platform::PointerControl> found) { current->mmerk = found; }

void useDataFile(platform::DataFileChoice choice) {
    current->datei = std::move(choice.file);
    current->noDatei = std::move(choice.unusable);
}

}  // namespace settings

#include "settings/settings.h"

#include <utility>

namespace settings {

namespace {
Settings current;
}

Settings& state() { return current; }
void resetState() { current = Settings{}; }

void showWallClock(bool on) { current.uhrda = on; }

void rememberPointer(std::optional<platform::PointerControl> found) { current.mmerk = found; }

void useDataFile(std::filesystem::path file) { current.datei = std::move(file); }

}  // namespace settings

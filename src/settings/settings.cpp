#include "settings/settings.h"

namespace settings {

namespace {
Settings current;
}

Settings& state() { return current; }
void resetState() { current = Settings{}; }

}  // namespace settings

#pragma once
// The operating system's failure reasons in the game's language. The notice window shows them to
// the player, who reads German; the C library's own texts follow the locale, which the game does not
// set, and would come out in English.
#include <string>

namespace platform {

// The reason behind an errno value, e.g. "Kein Platz auf dem Gerät" for ENOSPC; an unusual value
// gives "Systemfehler <n>".
std::string errorText(int error);

}  // namespace platform

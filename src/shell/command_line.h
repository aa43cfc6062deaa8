#pragma once
// The program's options: the help and the version are answered on the terminal before anything of
// the game starts, so they need no display, no window and no audio.
#include <optional>
#include <ostream>
#include <span>

namespace shell {

// Answers the arguments after the program's name: the exit status when the program ends here (0 for
// --help and --version, whose text goes to `out`; 2 for anything else, said on `err` with the
// usage), nothing when the game is to start.
std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out, std::ostream& err);

}  // namespace shell

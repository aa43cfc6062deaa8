/*
 * Decides from the arguments whether the program answers on the terminal and ends, or starts the
 * game. A lone help or version option is printed to the output stream with status 0; any other
 * argument list is refused on the error stream with the usage line and status 2. The caller passes
 * the streams in and returns the status from main.
 */
#include "shell/command_line.h"

#include <string_view>

#include "platform/version.h"

namespace shell {

namespace {

// Ends in its own newline, since the help text and the refusal both print it as it stands.
constexpr std::string_view usage = "Usage: zelmo [--help | --version]\n";

constexpr std::string_view help =
    "ZELMO: a full-screen puzzle game for the mouse, with a German user interface. Set each stone\n"
    "so that every neighbour matches it in colour or in pattern; a full row or column scores 50.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "Environment:\n"
    "  ZELMO_SCALE      1, 2 or 3: the factor the game is enlarged by, instead of the one chosen\n"
    "                   from the size of the screen\n"
    "  SDL_SOUNDFONTS   General MIDI soundfonts for the music, separated by ':', tried in order\n"
    "                   before the system's\n"
    "  XDG_DATA_HOME    the data file is $XDG_DATA_HOME/zelmo/zelmrk (by default\n"
    "                   ~/.local/share/zelmo/zelmrk), unless a zelmrk lies beside the program\n"
    "  XDG_RUNTIME_DIR  where the lock of the one running copy lives\n"
    "  DISPLAY          the X display to play on\n"
    "\n"
    "Keys (the game is played with the mouse; these work as well):\n"
    "  N              on the menu: a new board (NEU)\n"
    "  E              on the menu: end the program (ENDE)\n"
    "  Esc            back one step; during a game it pauses and asks first\n"
    "  Enter          finishes a name, closes the best list\n"
    "  P              on the board: START; during a game it asks before ending it early\n"
    "  arrow keys     during a game: move the gold frame from cell to cell\n"
    "  Space          set the stone in hand into the framed cell\n"
    "  S              swap the stone in hand (TAUSCH)\n"
    "  Backspace      take the last stone back (ZURÜCK)\n"
    "\n"
    "See zelmo(6) for more.\n";

// The whole argument must match, case included: -v is refused, while -V prints the version.
bool isHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }
bool isVersion(std::string_view argument) { return argument == "--version" || argument == "-V"; }

}  // namespace

std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out, std::ostream& err) {
    // No status means that the game starts, which is not the same as status 0.
    if (arguments.empty()) return std::nullopt;
    const std::string_view first = arguments.front();
    if (arguments.size() == 1 && isHelp(first)) {
        out << usage << '\n' << help;
        return 0;
    }
    if (arguments.size() == 1 && isVersion(first)) {
        out << "zelmo " << platform::buildVersion() << '\n';
        return 0;
    }
    // Each option stands alone: whatever follows one of ours is refused.
    const std::string_view refused = isHelp(first) || isVersion(first) ? std::string_view(arguments[1]) : first;
    // After a known option the second argument is blamed, and it exists because a lone known
    // option has already returned. So "--help foo" reports an unexpected argument 'foo', "--help
    // --version" an unknown option '--version', and "foo --help" reports 'foo'.
    err << "zelmo: " << (refused.starts_with('-') ? "unknown option" : "unexpected argument") << " '" << refused
        << "'\n"
        << usage;
    return 2;
}

}  // namespace shell

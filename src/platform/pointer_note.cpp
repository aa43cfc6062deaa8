/*
 * Carries pointer parameters from one process to a later one in a single line of text on disk.
 * Saving formats the line with noteText() and moves it into place by rename; loading runs it
 * through parseNote() and hands the parameters out only if the process that wrote them is gone and
 * the display is the same. The path is worked out anew for each operation, and without a private
 * state folder each one quietly does nothing.
 */
#include "platform/pointer_note.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/paths.h"
#include "platform/window_search.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* const noteName = "pointer";
// A note is one short line; anything longer is not ours.
constexpr std::size_t noteLimit = 512;

std::optional<fs::path> notePath() {
    std::optional<fs::path> folder = privateStateFolder();
    if (!folder) return std::nullopt;
    return *folder / noteName;
}

// Moves `text` past the number it read, so calls can be chained: "12 5" gives 12 and leaves " 5".
// On failure `text` stays as it was.
template <class T>
bool take(std::string_view& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

bool takeSpace(std::string_view& text) {
    if (text.empty() || text.front() != ' ') return false;
    text.remove_prefix(1);
    return true;
}

// EPERM means the process lives and belongs to someone else: not gone.
bool processIsGone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string noteText(const PointerNote& note) {
    std::ostringstream text;
    text << note.pid << ' ' << note.display << ' ' << note.found.numerator << ' ' << note.found.denominator << ' '
         << note.found.threshold << '\n';
    return text.str();
}

// The closing newline is required, so a cut-off line is refused. "812 :0 2 1 4\n" gives pid 812,
// display ":0" and then 2, 1 and 4.
std::optional<PointerNote> parseNote(const std::string& whole) {
    if (whole.size() > noteLimit || whole.empty() || whole.back() != '\n') return std::nullopt;
    std::string_view text(whole.data(), whole.size() - 1);
    PointerNote note;
    if (!take(text, note.pid) || note.pid <= 0 || !takeSpace(text)) return std::nullopt;
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos || space == 0) return std::nullopt;
    note.display = std::string(text.substr(0, space));
    // The space stays in front, because the loop expects one before each number.
    text.remove_prefix(space);
    for (int* value : {&note.found.numerator, &note.found.denominator, &note.found.threshold}) {
        if (!takeSpace(text) || !take(text, *value)) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;
    return note;
}

void notePointer(const PointerControl& found) {
    const std::optional<fs::path> file = notePath();
    const std::string display = displayName();
    // A space or newline in the display name would shift the fields when the note is read back.
    if (!file || display.empty() || display.find_first_of(" \n") != std::string::npos) return;
    // Written under a name of our own and then renamed, so a note is never seen half written.
    fs::path temp = *file;
    temp += "." + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << noteText({getpid(), display, found});
        // Leaving before the rename keeps the earlier note intact.
        if (!out.flush()) return;
    }
    std::error_code ignored;
    fs::rename(temp, *file, ignored);
}

std::optional<PointerControl> pointerLeftByEndedRun() {
    const std::optional<fs::path> file = notePath();
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    // One byte over the limit, so parseNote() refuses a longer file instead of judging its first
    // 512 bytes.
    std::string text(noteLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    const std::optional<PointerNote> note = parseNote(text);
    if (!note || note->pid == getpid() || !processIsGone(note->pid) || !sameDisplay(note->display, displayName()))
        return std::nullopt;
    return note->found;
}

void removePointerNote() {
    if (const std::optional<fs::path> file = notePath()) unlink(file->c_str());
}

}  // namespace platform

// Feeds the notes another copy of the game leaves behind: the display in its lock file, which a
// copy refused the lock compares with its own, and the pointer's parameters in the state folder.
// Comparing must not crash and behaves as an equality (each display is its own, in either order);
// a pointer note reads as none or as a note that writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/pointer_note.h"
#include "platform/window_search.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A note and a display of our own, split where the input has its first newline.
    const std::size_t cut = text.find('\n');
    const std::string note = text.substr(0, cut), ours = cut == std::string::npos ? ":0" : text.substr(cut + 1);
    check(platform::sameDisplay(note, note));
    check(platform::sameDisplay(note, ours) == platform::sameDisplay(ours, note));
    if (const auto parsed = platform::parseNote(text)) {
        check(parsed->pid > 0 && !parsed->display.empty());
        check(platform::parseNote(platform::noteText(*parsed)) == parsed);
    }
    return 0;
}

#pragma once
// The pointer parameters the game found at start, noted in the private state folder while the game
// may have changed them: a run that is killed, or loses its display, cannot give them back itself,
// and the next start does it for it, before it takes the server's values as the user's own.
#include <optional>
#include <string>

#include "platform/mouse_parameters.h"

namespace platform {

// The note's text and back: "<pid> <display> <numerator> <denominator> <threshold>". A text that is
// not a whole note reads as none.
struct PointerNote {
    long pid = 0;
    std::string display;
    PointerControl found;
    friend bool operator==(const PointerNote&, const PointerNote&) = default;
};
std::string noteText(const PointerNote& note);
std::optional<PointerNote> parseNote(const std::string& text);

// Notes the parameters found on this display for this process.
void notePointer(const PointerControl& found);
// The parameters a run that no longer exists noted for this display, if there is such a note.
std::optional<PointerControl> pointerLeftByEndedRun();
// The parameters went back, or the display whose pointer they were is gone.
void removePointerNote();

}  // namespace platform

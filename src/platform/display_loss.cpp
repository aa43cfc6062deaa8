/*
 * Keeps one callback in a file-level variable and runs it from Xlib's I/O error handler just
 * before the process ends.
 */
#include "platform/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <iostream>
#include <utility>

namespace platform {

namespace {

std::function<void()> lastWords;

[[noreturn]] int displayLost(Display*) {
    std::cerr << "zelmo: the connection to the display is lost; the game ends" << std::endl;
    try {
        if (lastWords) lastWords();
    } catch (...) {
        // Ending is all that is left to do.
    }
    _exit(1);
}

}  // namespace

void endWhenDisplayIsLost(std::function<void()> words) {
    // Stored before the handler goes in, so a loss right afterwards already finds the words.
    lastWords = std::move(words);
    XSetIOErrorHandler(displayLost);
}

}  // namespace platform

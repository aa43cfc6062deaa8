#pragma once
// The X server can go away under a running game: the user logs out, the server crashes, a forwarded
// session drops. Xlib then calls its I/O error handler from inside whatever call found the
// connection dead, and its default one ends the process through exit(), whose teardown (SDL's
// among it) talks to the dead connection again and may loop there for good. Ours says its last
// words (which must not touch X or SDL), and ends the process at once with status 1: the kernel
// then lets go of the lock and every open file.
#include <functional>

namespace platform {

// Install after the video is up: SDL installs a handler of its own, which this one replaces.
void endWhenDisplayIsLost(std::function<void()> lastWords);

}  // namespace platform

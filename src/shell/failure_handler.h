#pragma once
// The one place failures end up. A failure of the media devices is ignored and the game goes on
// silent; any other stops the game, shows the notice window and ends the program. The first failure
// of a run decides: every later one is dropped, as is every failure while the program shuts down.
#include <exception>
#include <string>

namespace shell {

struct FailureState {
    bool falsch = false;     // a failure has been handled
    std::string merkfehler;  // its text, for the notice's info button
};

FailureState& failure();

// The application's failure handler.
void abfang(const std::exception& E);

}  // namespace shell

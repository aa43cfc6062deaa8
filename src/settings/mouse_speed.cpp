/*
 * Sends the pointer parameters of a speed step through a replaceable port and gives the saved ones
 * back.
 */
#include "settings/mouse_speed.h"

#include "platform/pointer_note.h"
#include "platform/run_state.h"
#include "settings/settings.h"

namespace settings {

namespace {

platform::RunState<MousePort> port;

void send(const std::array<int, 3>& triple) { port->set(platform::MouseParameters{triple[0], triple[1], triple[2]}); }

}  // namespace

MousePort& mousePort() { return *port; }

void applyMouseSpeed(int g) { send(mgeschw.at(g)); }

void restoreMouseParameters() {
    if (!state().mmerk) return;
    port->restore(*state().mmerk);
    // Removed only after the restore, so a run cut short before it still leaves the note.
    platform::removePointerNote();
}

}  // namespace settings

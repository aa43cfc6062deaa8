#include "game/waiting.h"

#include "ui/application.h"
#include "ui/timer.h"

namespace game {

void letEventsRunUntil(std::uint64_t deadline) {
    ui::Application& app = ui::app();
    // A timer of our own makes sure the loop wakes up after the deadline even when nothing else is due.
    ui::Timer wake;
    wake.setOnTimer([] {});
    if (app.tickCount() <= deadline) wake.setInterval(static_cast<int>(deadline - app.tickCount() + 1));
    while (app.tickCount() <= deadline && !app.terminated()) app.handleMessage();
}

}  // namespace game

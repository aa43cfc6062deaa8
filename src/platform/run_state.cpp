/*
 * Collects reset callbacks in a function-local static, so RunState globals can register in any
 * initialisation order.
 */
#include "platform/run_state.h"

namespace platform {

std::vector<std::function<void()>>& detail::runStateResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void resetRunStates() {
    for (const std::function<void()>& reset : detail::runStateResets()) reset();
}

}  // namespace platform

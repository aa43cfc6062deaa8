/*
 * Hands the whole reset over to the platform layer's run states.
 */
#include "shell/program_state.h"

#include "platform/run_state.h"

void resetProgramState() { platform::resetRunStates(); }

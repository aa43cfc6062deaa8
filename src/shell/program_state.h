#pragma once
// Everything the game keeps for the whole run, back to its start-of-program values.

void resetProgramState();

#pragma once
// The game in play as the rules see it (rules/game.h): one value, changed only by the operations
// below, each of which applies one rule of change and keeps its result. The board and the function
// bar call them at the moment the game shows the change, then animate and draw what came back.
#include <optional>

#include "rules/game.h"

namespace game {

const rules::Game& model();

// The options of the settings as the rules take them for one game.
rules::GameSetup setupFromSettings();

// The play panel is opened with the options of the settings: an empty board, no game yet.
void prepareBoard();
// START: the random generator is seeded from the clock and the first stone comes into the hand.
rules::NextStone beginGame();
// The next stone after a placement; rk allows a special stone.
rules::NextStone nextStone(bool rk);
// A click on a cell of the board.
rules::Placed setStone(rules::Cell c);
// The completed lines after a placement.
void checkLines();
// The line sweep's wave reaches position i of the line.
rules::JokersSwept sweepReaches(rules::Line line, int i);
// A line's sweep is over, and later its cells are cleared.
void lineSwept();
void clearLine(rules::Line line);
// One second of game time.
rules::Second gameSecond();
// One step of the Zeitjoker's decay.
rules::DecayStep decayStep();
// One beat of the Wanderstein; held while a line sweeps or a click is handled.
rules::WandersteinStep wandersteinTick(bool held);
// ZURÜCK and TAUSCH; none when the rules refuse them.
std::optional<rules::NextStone> undo();
std::optional<rules::NextStone> swap(int tag);
// The game's time is over or START and yes ended it.
void endGame();
// The game is given up at the exit confirmation (game::abandonGame).
void giveUp();

// A game taken over as it stands, for a test that sets up a position.
void resume(const rules::Game& g);

}  // namespace game

/*
 * Holds the one game value and applies the rules to it: each operation passes the current value to
 * a function of rules, stores the game that comes back and, where there is more to tell, returns
 * the whole result for drawing. Rules that need chance are handed draw, so they share one random
 * sequence. Nothing is drawn or played here; callers read the outcome from the result or through
 * model().
 */
#include "game_state/game_model.h"

#include "platform/random.h"
#include "platform/run_state.h"
#include "settings/settings.h"

namespace game {

namespace {

platform::RunState<rules::Game> current;

// Everything the rules draw at random comes from the program's one generator.
const rules::Draw draw = [](int n) { return platform::Random(n); };

// Keeps the new value and hands back what happened.
template <class Result>
Result kept(Result r) {
    *current = r.game;
    // The assignment copied from r, so the caller still gets the result complete with its own
    // game.
    return r;
}

}  // namespace

rules::GameSetup setupFromSettings() {
    const settings::Settings& s = settings::state();
    return rules::GameSetup{.grsse = s.grsse,
                            .zeit = s.zeit,
                            .blitz = s.blitz,
                            .joker = s.joker,
                            .rad = s.rad,
                            .lampe = s.lampe,
                            .wanderer = s.wanderer};
}

const rules::Game& model() { return *current; }

void prepareBoard() { *current = rules::freshBoard(*current, setupFromSettings()); }

rules::NextStone beginGame() {
    // Seeding has to come before newGame, which is handed draw; afterwards it would no longer
    // affect the draws made for this start.
    platform::Randomize();
    return kept(rules::newGame(*current, setupFromSettings(), draw));
}

rules::NextStone nextStone(bool rk) { return kept(rules::nextStone(*current, rk, draw)); }

rules::Placed setStone(rules::Cell c) { return kept(rules::place(*current, c)); }

void checkLines() { *current = rules::findLines(*current); }

rules::JokersSwept sweepReaches(rules::Line line, int i) { return kept(rules::sweepReaches(*current, line, i)); }

void lineSwept() { *current = rules::sweepFinished(*current); }

void clearLine(rules::Line line) { *current = rules::clearLine(*current, line); }

rules::Second gameSecond() { return kept(rules::second(*current)); }

rules::DecayStep decayStep() { return kept(rules::decayStep(*current)); }

rules::WandersteinStep wandersteinTick(bool held) { return kept(rules::wandersteinTick(*current, held, draw)); }

std::optional<rules::NextStone> undo() {
    // A refusal comes back as an empty optional, so kept does not fit here: the stored game is
    // replaced only when there is a result, and otherwise stays untouched.
    std::optional<rules::NextStone> r = rules::undo(*current, draw);
    if (r) *current = r->game;
    return r;
}

std::optional<rules::NextStone> swap(int tag) {
    std::optional<rules::NextStone> r = rules::swap(*current, tag, draw);
    if (r) *current = r->game;
    return r;
}

void endGame() { *current = rules::endGame(*current); }

void giveUp() { *current = rules::abandon(*current); }

void resume(const rules::Game& g) { *current = g; }

}  // namespace game

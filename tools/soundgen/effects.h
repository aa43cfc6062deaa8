#pragma once
// The designs of the game's ten effects. Each fills a sound of the given rate and length.
#include "synth.h"

namespace soundgen {

Sound blitz(double rate, std::size_t count);  // the lightning: a crack, an electric zap, a rumble
Sound blub(double rate, std::size_t count);   // two bubbles rising
Sound brrd(double rate, std::size_t count);   // a soft, low buzz
Sound cim(double rate, std::size_t count);    // glittering chimes of a swept line
Sound ende(double rate, std::size_t count);   // a short brass cadence, dominant to tonic
Sound klick(double rate, std::size_t count);  // a stone set down on the board
Sound start(double rate, std::size_t count);  // a short brass fanfare: da-da-DAAA
Sound tip(double rate, std::size_t count);    // a key tick
Sound zeit(double rate, std::size_t count);   // a gong: the time is up
Sound zur(double rate, std::size_t count);    // a quick downward swoop: taken back

}  // namespace soundgen

#pragma once
// The program's one pseudo-random generator. A game start seeds it from the clock; the best list
// seeds it with its fixed seed on every read and write. The stone generator, the Wanderstein, the
// music and the blinking header all draw from it, so a fixed seed gives the same game every time.
#include <cstdint>

namespace platform {

// A uniformly distributed integer 0 .. n-1 (0 for n <= 0).
int Random(int n);
// Seeds the generator from the time of day.
void Randomize();
// Seeds the generator with a fixed value.
void RandSeed(std::uint32_t seed);
// The generator's current state.
std::uint32_t randSeed();

}  // namespace platform

#include "platform/random.h"
#include "platform/run_state.h"

#include <chrono>

namespace platform {

namespace {
platform::RunState<std::uint32_t> seed;
}

// A linear congruential generator over 32 bits; the range is taken from the high bits, which are
// the well-mixed ones, by a multiply and shift.
int Random(int n) {
    if (n <= 0) return 0;
    *seed = *seed * 1664525u + 1013904223u;
    return static_cast<int>((static_cast<std::uint64_t>(*seed) * static_cast<std::uint32_t>(n)) >> 32);
}

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ticks);
    *seed = static_cast<std::uint32_t>(bits ^ (bits >> 32));
}

void RandSeed(std::uint32_t value) { *seed = value; }

std::uint32_t randSeed() { return *seed; }

}  // namespace platform

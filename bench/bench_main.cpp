// The benchmarks open SDL video once (the dummy driver unless another is chosen) and run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_scene.h"

int main(int argc, char** argv) {
    if (!bench::openVideo()) {
        std::fprintf(stderr, "zelmo_bench: no SDL video driver could be opened\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

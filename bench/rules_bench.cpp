// The rules a click runs through: the placement test of every cell and the search for full lines.
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"
#include "board/lines.h"
#include "board/placement.h"
#include "game_state/game_model.h"
#include "tests/staged_game.h"

namespace {

// The placement test for every cell of a full board, as a hint over the whole board would ask it.
void FreiOverFullBoard(benchmark::State& state) {
    bench::Scene scene;
    scene.fillBoard();
    const board::aos hand{board::stone::blau, 3};
    for (auto _ : state) {
        int fits = 0;
        for (int X = 0; X < board::grsse(); ++X)
            for (int Y = 0; Y < board::grsse(); ++Y) fits += board::frei(X, Y, hand) ? 1 : 0;
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(FreiOverFullBoard);

// The search for full lines after a click on a board whose every line but the last row and column
// is full up to its last cell: each row and column is read to its end and none is complete.
void VollWithoutLine(benchmark::State& state) {
    bench::Scene scene;
    scene.fillBoard();
    const int last = board::grsse() - 1;
    stage([&](rules::Game& g) {
        for (int i = 0; i <= last; ++i) g.gitter[i][last] = g.gitter[last][i] = {0, 0, 0};
    });
    for (auto _ : state) {
        board::voll();
        benchmark::DoNotOptimize(game::model().linien.wr);
    }
}
BENCHMARK(VollWithoutLine);

}  // namespace

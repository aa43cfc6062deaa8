// The paint path: what one event costs from the drawing of a handler to the pixels in the window.
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"
#include "board/board_drawing.h"
#include "board/lines.h"
#include "board/special_stones.h"
#include "tests/staged_game.h"
#include "ui/timer.h"

namespace {

// The whole play panel composed and presented, as after uncovering the window.
void PlayPanelComposeAndPresent(benchmark::State& state) {
    bench::Scene scene;
    scene.fillBoard();
    for (auto _ : state) {
        scene.form().markDirty();
        scene.present();
    }
}
BENCHMARK(PlayPanelComposeAndPresent)->Unit(benchmark::kMicrosecond);

// One 80 ms tick of the sweep over a completed top row, with the window events it lets run; the
// ticks of a whole sweep in turn, from the first star to the last.
void LineSweepTick(benchmark::State& state) {
    bench::Scene scene;
    scene.fillBoard();
    stage([](rules::Game& g) { g.linien = rules::CompletedLines{.wr = 0, .sr = -1}; });
    board::restartWave();
    for (auto _ : state) {
        if (!board::lines().sweeping) board::restartWave();
        scene.form().Timer2.setInterval(80);
        board::Timer2Timer();
        scene.present();
    }
    board::stopSweep();
    board::holdForSweep(false);
}
BENCHMARK(LineSweepTick)->Unit(benchmark::kMicrosecond);

// The whole board painted black for a new game.
void Schwarz(benchmark::State& state) {
    bench::Scene scene;
    scene.fillBoard();
    for (auto _ : state) {
        board::schwarz();
        scene.present();
    }
}
BENCHMARK(Schwarz)->Unit(benchmark::kMicrosecond);

// The menu panel painted again in full, with its dials, selector and plates.
void MenuRedraw(benchmark::State& state) {
    bench::Scene scene;
    scene.form().Panel2.hide();
    scene.form().Panel1.show();
    scene.present();
    for (auto _ : state) {
        scene.form().Panel1.invalidate();
        scene.present();
    }
}
BENCHMARK(MenuRedraw)->Unit(benchmark::kMicrosecond);

// The endless animations of a running game, one tick each with its repaint: three Joker wheels,
// two Warnlampen, the Wanderstein.
void AnimationTicks(benchmark::State& state) {
    bench::Scene scene;
    scene.putEndlessAnimations(6);
    void (*const tick)() = state.range(0) == 4   ? board::Timer4Timer
                           : state.range(0) == 6 ? board::Timer6Timer
                                                 : board::Timer8Timer;
    for (auto _ : state) {
        tick();
        scene.present();
    }
}
BENCHMARK(AnimationTicks)->ArgName("Timer")->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

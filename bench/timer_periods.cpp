// Runs the game's animation timers on the real clock in the main window and reports, per timer, the
// periods between its ticks and what each tick costs with its repaint. With DISPLAY set and
// SDL_VIDEODRIVER=x11 the window is a real one on that display; otherwise it is on the dummy driver.
//
// The line sweep is set going as a completed line sets it going (a tick handler on Timer2 at 80 ms,
// the sweep's counters from zero), with the measuring wrapped around the game's own tick. The
// endless animations run with three Joker wheels, two Warnlampen and the Wanderstein on the board.
// One JSON object per timer goes to standard output.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_scene.h"
#include "board/board_drawing.h"
#include "board/lines.h"
#include "board/special_stones.h"
#include "game/game_clock.h"
#include "tests/staged_game.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The processor time this thread has used, in milliseconds: unlike the wall clock it leaves out
// the time the machine gave to other programs while a tick ran.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The start of every tick and what the tick with its repaint took, on the wall clock and in
// processor time.
struct Ticks {
    std::vector<Clock::time_point> starts;
    std::vector<double> costs;
    std::vector<double> cpu;

    std::function<void()> around(std::function<void()> tick) {
        return [this, tick = std::move(tick)] {
            const Clock::time_point start = Clock::now();
            const double cpuStart = threadCpuMs();
            starts.push_back(start);
            tick();
            TForm1* f = Form1;
            f->present();
            costs.push_back(msSince(start, Clock::now()));
            cpu.push_back(threadCpuMs() - cpuStart);
        };
    }
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The periods between the ticks of one uninterrupted run of a timer.
std::vector<double> periodsOf(const Ticks& t) {
    std::vector<double> periods;
    for (std::size_t i = 1; i < t.starts.size(); ++i) periods.push_back(msSince(t.starts[i - 1], t.starts[i]));
    return periods;
}

double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// A timer's periods and its ticks' costs, gathered over one or more runs.
struct Figures {
    std::vector<double> periods, costs, cpu;

    void add(const Ticks& t) {
        const std::vector<double> p = periodsOf(t);
        periods.insert(periods.end(), p.begin(), p.end());
        costs.insert(costs.end(), t.costs.begin(), t.costs.end());
        cpu.insert(cpu.end(), t.cpu.begin(), t.cpu.end());
    }
};

void report(const char* timer, int interval, const Figures& f) {
    double worst = 0;
    for (double p : f.periods) worst = std::max(worst, std::abs(p - interval));
    std::printf(
        "{\"timer\": \"%s\", \"interval_ms\": %d, \"ticks\": %zu, \"period_median_ms\": %.3f, "
        "\"period_worst_deviation_ms\": %.3f, \"tick_median_ms\": %.3f, \"tick_max_ms\": %.3f, "
        "\"tick_cpu_median_ms\": %.3f, \"tick_cpu_max_ms\": %.3f}\n",
        timer, interval, f.costs.size(), median(f.periods), worst, median(f.costs), maximum(f.costs), median(f.cpu),
        maximum(f.cpu));
    std::fflush(stdout);
}

void report(const char* timer, int interval, const Ticks& t) {
    Figures f;
    f.add(t);
    report(timer, interval, f);
}

// Lets the window's events run for `ms` of real time.
void runFor(int ms) {
    bool over = false;
    ui::Timer deadline;
    deadline.setOnTimer([&] { over = true; });
    deadline.setInterval(ms);
    while (!over) ui::app().handleMessage();
}

// Sweeps of the top row on Timer2, one after the other.
void measureSweeps(bench::Scene& scene, int sweeps) {
    TForm1& f = scene.form();
    Figures figures;
    for (int n = 0; n < sweeps; ++n) {
        scene.fillBoard();
        stage([](rules::Game& g) { g.linien = rules::CompletedLines{.wr = 0, .sr = -1}; });
        board::restartWave();
        Ticks ticks;
        f.Timer2.setOnTimer(ticks.around(board::Timer2Timer));
        f.Timer2.setInterval(80);
        while (board::lines().sweeping) ui::app().handleMessage();
        board::holdForSweep(false);
        // The pause between two sweeps is no period.
        figures.add(ticks);
        runFor(200);
    }
    report("Timer2 line sweep", 80, figures);
}

// The Joker wheels, the Warnlampen and the Wanderstein together for `ms` of real time.
void measureEndlessAnimations(bench::Scene& scene, int ms) {
    TForm1& f = scene.form();
    board::schwarz();
    scene.putEndlessAnimations(7);
    Ticks wheels, lamps, wanderer, clock;
    // The game clock's second, with the wall clock's hands shown, ticks beside them as in a game.
    f.Timer3.setOnTimer(clock.around(game::Timer3Timer));
    f.Timer4.setOnTimer(wheels.around(board::Timer4Timer));
    f.Timer6.setOnTimer(lamps.around(board::Timer6Timer));
    f.Timer8.setOnTimer(wanderer.around(board::Timer8Timer));
    f.Timer4.setInterval(75);
    f.Timer6.setInterval(750);
    f.Timer8.setInterval(250);
    runFor(ms);
    // The measuring goes with this run; the clock goes on as the game has it.
    for (ui::Timer* t : {&f.Timer4, &f.Timer6, &f.Timer8}) t->setInterval(0);
    f.Timer3.setOnTimer(game::Timer3Timer);
    report("Timer3 game clock and wall clock", 1000, clock);
    report("Timer4 Joker wheels", 75, wheels);
    report("Timer6 Warnlampen", 750, lamps);
    report("Timer8 Wanderstein", 250, wanderer);
}

// The short animations, each run to its end a few times: the Blitz on Timer7, the Zeitjoker's
// decay on Timer5.
void measureShortAnimations(bench::Scene& scene, int runs) {
    TForm1& f = scene.form();
    Figures blitzFigures, decayFigures;
    auto runToEnd = [](ui::Timer& timer, Ticks& ticks, Figures& figures) {
        while (timer.interval() > 0) ui::app().handleMessage();
        figures.add(ticks);
        runFor(100);
    };
    for (int n = 0; n < runs; ++n) {
        Ticks blitz;
        f.Timer7.setOnTimer(blitz.around(board::Timer7Timer));
        stage([](rules::Game& g) { g.last = rules::Cell{1, 8}; });
        board::startSpecialStone(rules::Placed{.game = game::model(), .accepted = true, .stone = board::stone::Blitz});
        runToEnd(f.Timer7, blitz, blitzFigures);

        scene.put(8, 8, board::stone::Zeitjoker);
        stage([](rules::Game& g) {
            g.zeitjoker.p900 = rules::Cell{8, 8};
            g.zeitjoker.f90 = rules::ersteZerfallsstufe;
            g.zeitjoker.zerfall = true;
        });
        Ticks decay;
        f.Timer5.setOnTimer(decay.around(board::Timer5Timer));
        f.Timer5.setInterval(100);
        runToEnd(f.Timer5, decay, decayFigures);
    }
    report("Timer7 Blitz", 70, blitzFigures);
    report("Timer5 Zeitjoker decay", 100, decayFigures);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 8;
    if (!bench::openVideo()) {
        std::fprintf(stderr, "zelmo_timer_periods: no SDL video driver could be opened\n");
        return 1;
    }
    bench::Scene scene(true);
    runFor(300);  // the window is mapped and drawn once before anything is measured
    measureSweeps(scene, std::max(1, seconds / 2));
    measureEndlessAnimations(scene, seconds * 1000);
    measureShortAnimations(scene, std::max(1, seconds / 2));
    return 0;
}

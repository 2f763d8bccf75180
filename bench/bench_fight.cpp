// The fight's own costs: one frame with 100, 500 and 2,000 live walkers from the game's
// templates (the barricade standing, and broken), a whole first fight played by the bot
// (game seconds per wall second), and saving the record (SaveProgressData with its flush).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "FightField.h"
#include "balance/FightRun.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/progress/ProcessingProgress.h"
#include "scenes/battle/Autoplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// Arguments: the walkers, and 1 with the barricade standing (0 broken). The walkers get
// six seconds to reach the barricade (or the avatar) first, so that the frames measured
// are those of a crowded field.
void BM_FightFrame(benchmark::State& state) {
    bench::FightField field;
    if (!field.setUp(static_cast<int>(state.range(0)), state.range(1) != 0)) {
        state.SkipWithError("the fight could not be set up");
        return;
    }
    field.play(6);
    long pairs = 0;
    for (auto _ : state) {
        field.frame();
        pairs += field.world().physics().touchingPairCount();
    }
    state.counters["enemies"] = static_cast<double>(state.range(0));
    state.counters["touching_pairs"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
    state.counters["us_per_enemy"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FightFrame)
    ->ArgsProduct({{100, 500, 2000}, {1, 0}})
    ->ArgNames({"enemies", "barricade"})
    ->Unit(benchmark::kMicrosecond);

// The first fight of a new game, played by the bot to its end, without the boot. The time
// is the wall time of the fight; "speed" is game seconds per wall second.
void BM_WholeFirstFight(benchmark::State& state) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        balance::FightRun run;
        if (!run.boot()) {
            state.SkipWithError("the game did not boot");
            return;
        }
        const Clock::time_point start = Clock::now();
        const balance::FightResult r = run.play(balance::firstFight(), 1);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        gameSeconds += r.seconds;
        wallSeconds += wall;
        if (r.outcome != balance::Outcome::Won) state.SkipWithError("the bot did not win the first fight");
    }
    state.counters["speed"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeFirstFight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The CPU time of this thread so far, in microseconds: a frame's own cost, without the time
// the thread spent switched out (on a shared machine a time slice lost to another program
// is a few milliseconds and would pass for the slowest frame).
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Every frame of the first fight timed on its own: the median and the worst frame, the first
// one (every Start of the scene's components and its first Update) included; the scene's
// build before it is not a frame. The worst is given in the thread's CPU time
// ("worst_frame_us") and in wall time ("worst_wall_frame_us", which includes preemption).
void BM_FirstFightFrames(benchmark::State& state) {
    for (auto _ : state) {
        balance::FightRun run;
        if (!run.boot()) {
            state.SkipWithError("the game did not boot");
            return;
        }
        balance::ProcessingProgress& p = *balance::ProcessingProgress::Single;
        balance::firstFight().shape(p);
        engine::World& w = run.world();
        w.random().seed(1);
        std::vector<double> wall, cpu;
        w.loadSceneNow(scenes::kFirstBattle);
        scenes::Autoplay::set(w, engine::AutoplayMode::On);
        Clock::time_point t0 = Clock::now();
        double c0 = threadMicros();
        for (int i = 0; i < 60 * 79; ++i) {
            w.step(balance::FightRun::kFrame);
            const Clock::time_point t1 = Clock::now();
            const double c1 = threadMicros();
            wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            cpu.push_back(c1 - c0);
            t0 = t1;
            c0 = c1;
        }
        state.SetIterationTime(1e-6 * std::accumulate(wall.begin(), wall.end(), 0.0));
        state.counters["first_frame_us"] = cpu.front();
        state.counters["worst_wall_frame_us"] = *std::max_element(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        state.counters["median_frame_us"] = cpu[cpu.size() / 2];
        state.counters["worst_frame_us"] = cpu.back();
    }
}
BENCHMARK(BM_FirstFightFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole record written and flushed, as every screen's save does.
void BM_SaveProgressData(benchmark::State& state) {
    balance::FightRun run;
    if (!run.boot()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    balance::ProcessingProgress& p = *balance::ProcessingProgress::Single;
    int money = 0;
    for (auto _ : state) {
        p.data().Money = ++money;
        p.SaveProgressData();
    }
}
BENCHMARK(BM_SaveProgressData)->Unit(benchmark::kMillisecond);

}  // namespace

// The saved game: saveFun with every key and the write to storage, a
// display tick that saves after progress, and loadFun of a full record.

#include <benchmark/benchmark.h>

#include "../tests/unit/state_fixture.h"

namespace {

void BM_SaveFun(benchmark::State& state) {
    testing_state::BareGame game;
    testing_state::playSomeGame(game.ads());
    int round = 0;
    for (auto _ : state) {
        game.ads().fields.timerunss = ++round;  // a different record each time
        game.ads().save.save();
    }
}
BENCHMARK(BM_SaveFun)->Unit(benchmark::kMillisecond);

// A display tick after a tap that made progress: the tick saves.
void BM_TickThatSaves(benchmark::State& state) {
    testing_state::BareGame game;
    testing_state::playSomeGame(game.ads());
    bool taken = false;
    for (auto _ : state) {
        game.stage().deliver([&] { game.ads().vars.stone_taken = (taken = !taken); });
        game.stage().runTicks(1);
    }
}
BENCHMARK(BM_TickThatSaves)->Unit(benchmark::kMillisecond);

void BM_LoadFun(benchmark::State& state) {
    testing_state::BareGame game;
    testing_state::playSomeGame(game.ads());
    game.ads().save.save();
    game.relaunch();
    for (auto _ : state) {
        game.ads().save.load();
        benchmark::DoNotOptimize(game.ads().vars.stone_taken);
    }
}
BENCHMARK(BM_LoadFun)->Unit(benchmark::kMillisecond);

}  // namespace

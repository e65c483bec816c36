// Arriving in a room right after a start or a continue: the root's jump to
// the room frame with every frame action it runs (root, holder, room view,
// hotspots) and the first-room set-up laying out 20 held items.

#include <string>

#include <benchmark/benchmark.h>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "runtime/stage.h"
#include "game/game.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

constexpr int kHeldItems = 20;

void ArriveInRoom(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    platform::TempFolder store;
    driver::HeadlessGame headless(gameArt(), {store.path(), false, 0});
    rt::Stage& stage = headless.stage();
    stage.advanceBy(8000);
    auto& ads = stage.context<game::Game>();
    ads.beginPlay();
    for (int id = 1; id <= kHeldItems; ++id) ads.fields.array.push_back(id);
    const int elsewhere = room == 9 ? 8 : 9;
    for (auto _ : state) {
        state.PauseTiming();
        ads.screen.root().gotoAndStop(elsewhere);
        ads.fields.once = false;  // as after a continue: the set-up runs again
        state.ResumeTiming();
        ads.screen.root().gotoAndStop(room);
        benchmark::DoNotOptimize(ads.screen.root().currentFrame());
    }
    state.SetLabel(ads.screen.root().currentLabel());
}

BENCHMARK(ArriveInRoom)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

}  // namespace

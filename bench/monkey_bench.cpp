// Random play: steps per second of the soak the test command runs (it must
// manage 20,000 a minute under the sanitizers).

#include <filesystem>
#include <sstream>

#include <benchmark/benchmark.h>

#include "driver/monkey.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"

namespace {

void BM_MonkeySteps(benchmark::State& state) {
    const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    const platform::TempFolder folder;
    const long long steps = state.range(0);
    for (auto _ : state) {
        std::ostringstream out;
        if (driver::runMonkey(art, {steps, 19, {}, folder.path() / "steps.script", false, {}}, out) != 0)
            state.SkipWithError(out.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * steps);
}
// Real time: the saves of the trips to the background wait for the disk.
BENCHMARK(BM_MonkeySteps)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

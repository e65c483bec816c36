/*
 * Times filling a record of 200 keys and flushing it to a store in a temporary folder. The store
 * is opened once and its record reused, so opening is not measured.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"

using platform::Value;

namespace {

// About the shape of a saved game: mostly progress flags, some counters and
// clock texts, a few short lists.
void fillSavedGame(platform::StoreRecord& record, int round) {
    // The round shifts which flags are true, so 100 of the 150 change each time; counts and lists
    // change too, while the texts stay the same.
    for (int i = 0; i < 150; ++i) record.set("flag_" + std::to_string(i), (i + round) % 3 == 0);
    for (int i = 0; i < 30; ++i) record.set("count_" + std::to_string(i), i * 7 + round);
    for (int i = 0; i < 10; ++i) record.set("text_" + std::to_string(i), "0" + std::to_string(i));
    for (int i = 0; i < 10; ++i) record.set("list_" + std::to_string(i), Value::array({35, 12, i, round}));
}

void BM_SaveGameRecord(benchmark::State& state) {
    platform::TempFolder folder;
    {
        // The block ends the store before its folder goes.
        platform::FileStore store(folder.path());
        auto& record = store.open("tarnix");
        int round = 0;
        for (auto _ : state) {
            fillSavedGame(record, ++round);
            if (!record.flush()) state.SkipWithError("flush failed");
        }
        state.counters["bytes"] = static_cast<double>(record.storedSize());
        state.counters["keys"] = static_cast<double>(record.all().size());
    }
}

}  // namespace

BENCHMARK(BM_SaveGameRecord)->Unit(benchmark::kMillisecond);

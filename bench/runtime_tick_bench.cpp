// One display tick of a busy tree: 2,000 clips, 100 of them playing, 50 tweens.

#include <benchmark/benchmark.h>

#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace {

// Spans frames 1 to 10, so a Spinner shows it on each of its ten frames.
rt::Shape square() {
    rt::Shape s;
    s.fill = rt::Color{10, 20, 30, 255};
    s.w = s.h = 10;
    s.frames = {1, 10};
    return s;
}

rt::Placement place(const std::string& name, const std::string& symbol, int depth) {
    rt::Placement p;
    p.name = name;
    p.symbol = symbol;
    p.frames = {1, 1};
    p.depth = depth;
    p.keys.push_back({});
    return p;
}

rt::Symbol symbol(const std::string& name) {
    rt::Symbol s;
    s.name = name;
    return s;
}

struct BusyTree {
    rt::ArtLibrary art;
    rt::ClassRegistry classes;
    std::unique_ptr<rt::Stage> stage;

    BusyTree() {
        art.add(symbol("Leaf")).shapes = {square()};
        // add returns the symbol held in the library, and the settings below reach it through this
        // reference; on a copy they would be lost.
        rt::Symbol& spinner = art.add(symbol("Spinner"));
        spinner.frameCount = 10;
        spinner.autoplay = true;
        spinner.shapes = {square()};
        // 20 groups of 99 leaves and 5 spinners; 20 + 1,980 + 100 = 2,100 clips.
        rt::Symbol group = symbol("Group");
        for (int i = 0; i < 99; ++i) group.placements.push_back(place("l" + std::to_string(i), "Leaf", i));
        // Depths 100 to 104 stay clear of the leaves' 0 to 98, so no two clips in a group share
        // one.
        for (int i = 0; i < 5; ++i) group.placements.push_back(place("s" + std::to_string(i), "Spinner", 100 + i));
        art.add(group);
        rt::Symbol root = symbol("Root");
        for (int i = 0; i < 20; ++i) root.placements.push_back(place("g" + std::to_string(i), "Group", i));
        art.add(root);
        stage = std::make_unique<rt::Stage>(art, classes);
        stage->start("Root");
        // Only Spinner is set to autoplay; stopping the root keeps it out of the playing clips.
        stage->root().stop();
    }

    void startTweens() {
        for (int i = 0; i < 50; ++i) {
            // Each tween gets a leaf of its own: i = 23 takes l23 in g3. Groups 0 to 9 get three
            // tweens, the others two. The results are dereferenced unchecked, so i has to stay
            // below the 99 leaves.
            rt::Clip& leaf = *stage->root().child("g", i % 20)->child("l", i);
            stage->tween(leaf, {3600.0, {{rt::Prop::X, 900}, {rt::Prop::Alpha, 0.2f}}});
        }
    }
};

void BM_DisplayTick(benchmark::State& state) {
    BusyTree tree;
    tree.startTweens();
    for (auto _ : state) tree.stage->runTicks(1);
    state.SetLabel("2100 clips, 100 playing, 50 tweens");
}
BENCHMARK(BM_DisplayTick)->Unit(benchmark::kMicrosecond);

}  // namespace

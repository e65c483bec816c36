// The colour-path board of the wheel machine with a stroke open: one pointer
// move, as a finger sends them, through the stage's hit testing, the cells'
// over and out handlers and the board's solution check.

#include <string>

#include <benchmark/benchmark.h>

#include "driver/clip_path.h"
#include "driver/headless_game.h"
#include "driver/tap_point.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "runtime/stage.h"
#include "game/game.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

// The last room with the machine's close-up open on the board, and a blue
// stroke opened on m1 and drawn into m8.
struct OpenStroke {
    platform::TempFolder store;
    driver::HeadlessGame headless{gameArt(), {store.path(), false, 0}};

    OpenStroke() {
        stage().advanceBy(8000);
        auto& root = stage().context<game::Game>();
        root.beginPlay();
        root.vars.all_wheels_hitted = true;
        root.vars.TopCount = 1;
        root.screen.root().gotoAndStop("f5");
        stage().advanceBy(100);
        const rt::Point start = cell("m1");
        stage().pointerDown(start.x, start.y);
        moveTo(cell("m8"));
    }
    rt::Stage& stage() { return headless.stage(); }
    rt::Point cell(const std::string& name) {
        return *driver::tapPoint(driver::requireClip(stage().root(), "@Symbol175_1062/" + name));
    }
    void moveTo(rt::Point p) { stage().pointerMove(p.x, p.y); }
    // m8 painted blue: the stroke is open and live.
    bool live() { return driver::requireClip(stage().root(), "@Symbol175_1062/m8").currentFrame() == 2; }
};

// Back and forth between two cells: every move leaves one and enters the other.
void StrokeMoveAcrossCells(benchmark::State& state) {
    OpenStroke board;
    if (!board.live()) state.SkipWithError("no stroke open");
    const rt::Point a = board.cell("m8");
    const rt::Point b = board.cell("m9");
    bool toB = true;
    for (auto _ : state) {
        board.moveTo(toB ? b : a);
        toB = !toB;
    }
}
BENCHMARK(StrokeMoveAcrossCells)->Unit(benchmark::kMicrosecond);

// Small moves inside one cell: the hit test alone.
void StrokeMoveWithinCell(benchmark::State& state) {
    OpenStroke board;
    if (!board.live()) state.SkipWithError("no stroke open");
    const rt::Point a = board.cell("m8");
    float dx = 0;
    for (auto _ : state) {
        board.moveTo({a.x + dx, a.y});
        dx = dx > 0 ? 0 : 3;
    }
}
BENCHMARK(StrokeMoveWithinCell)->Unit(benchmark::kMicrosecond);

}  // namespace

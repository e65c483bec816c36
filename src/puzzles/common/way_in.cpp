#include "puzzles/common/way_in.h"

#include <string>

#include "shell/game_context.h"

namespace game {
namespace {

std::string handlerOf(std::string_view spotName) { return std::string(spotName) + "_clk"; }

}  // namespace

// The nearest holder up the tree: a nested holder carries `dd_btn`, a room
// holder `Down_btn` beside its room view `dor`.
rt::Clip* holderBackButton(const rt::Clip& inside) {
    for (rt::Clip* up = inside.parent(); up; up = up->parent()) {
        if (rt::Clip* nested = up->child("dd_btn")) return nested;
        if (rt::Clip* room = up->child("Down_btn"); room && up->child("dor")) return room;
    }
    return nullptr;
}

void showHolderBack(const rt::Clip& inside, bool shown) {
    if (rt::Clip* back = holderBackButton(inside)) back->visible = shown;
}

void armWayIn(rt::Clip& clip, std::string_view spotName, std::vector<ScreenByProgress> screens, FrameRef otherwise) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    rt::Clip* owner = &clip;
    armOnce(*spot, handlerOf(spotName), [owner, screens = std::move(screens), otherwise] {
        const MyVar& flags = GameContext::of(*owner).flags();
        for (const ScreenByProgress& inner : screens) {
            if (!(flags.*inner.reached)) continue;
            if (inner.entering) inner.entering();
            owner->gotoAndStop(inner.screen.resolve(*owner));
            return;
        }
        owner->gotoAndStop(otherwise.resolve(*owner));
    });
}

void showInnerScreen(rt::Clip& clip, std::string_view backSpot, FrameRef mainView) {
    clip.stop();
    showHolderBack(clip, false);
    rt::Clip* spot = clip.child(backSpot);
    if (!spot) return;
    // A back spot that stays from screen to screen leads where this one says.
    spot->off(rt::PointerEvent::Click, handlerOf(backSpot));
    rt::Clip* owner = &clip;
    armOnce(*spot, handlerOf(backSpot), [owner, mainView] { owner->gotoAndStop(mainView.resolve(*owner)); });
}

void showMainView(rt::Clip& clip) {
    clip.stop();
    showHolderBack(clip, true);
}

}  // namespace game

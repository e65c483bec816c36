#include "puzzles/common/way_in.h"

#include <string>

#include "shell/game_root.h"
#include "world/holder.h"

namespace game {
namespace {

void setRoomBackShown(const rt::Clip& clip, bool shown) {
    if (rt::Clip* back = roomBackButton(clip)) back->visible = shown;
}

std::string handlerOf(std::string_view spotName) { return std::string(spotName) + "_clk"; }

}  // namespace

void armWayIn(rt::Clip& clip, std::string_view spotName, std::vector<ScreenByProgress> screens, FrameRef otherwise) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    rt::Clip* owner = &clip;
    armOnce(*spot, handlerOf(spotName), [owner, screens = std::move(screens), otherwise] {
        const MyVar& flags = vars(*owner);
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
    setRoomBackShown(clip, false);
    rt::Clip* spot = clip.child(backSpot);
    if (!spot) return;
    rt::Clip* owner = &clip;
    armOnce(*spot, handlerOf(backSpot), [owner, mainView] { owner->gotoAndStop(mainView.resolve(*owner)); });
}

void showMainView(rt::Clip& clip) {
    clip.stop();
    setRoomBackShown(clip, true);
}

}  // namespace game

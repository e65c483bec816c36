#include "puzzles/common/multi_use_tool.h"

#include <algorithm>
#include <string>

#include "shell/game_root.h"

namespace game {
namespace {

rt::Clip* barClipOf(const rt::Clip& clip, int itemId) {
    rt::Clip* bar = root(clip).child("pannals");
    rt::Clip* content = bar ? bar->child("content") : nullptr;
    return content ? content->child("md", itemId) : nullptr;
}

bool allUsed(const MyVar& flags, const MultiUseTool& tool) {
    return std::all_of(tool.uses.begin(), tool.uses.end(), [&](Flag use) { return flags.*use; });
}

}  // namespace

void armToolSpot(rt::Clip& clip, std::string_view spotName, const MultiUseTool& tool, Flag use) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    rt::Clip* owner = &clip;
    spot->arm(rt::PointerEvent::Click, "useTool", [owner, &tool, use](const rt::PointerInfo&) {
        GameRoot& game = root(*owner);
        if (!game.inventory.isSelected(tool.itemId)) return;
        if (rt::Clip* inBar = barClipOf(*owner, tool.itemId)) inBar->visible = false;
        game.vars.*use = true;
        if (allUsed(game.vars, tool)) game.inventory.coomonremo();
        owner->gotoAndPlay(2);
    });
}

void endToolUse(const rt::Clip& clip, const MultiUseTool& tool) {
    GameRoot& game = root(clip);
    unlockInput(clip);
    if (rt::Clip* inBar = barClipOf(clip, tool.itemId)) inBar->visible = true;
    game.inventory.prev();
}

}  // namespace game

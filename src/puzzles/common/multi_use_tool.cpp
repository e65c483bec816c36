/*
 * Carries one use of a shared tool from the click that starts its animation to endToolUse, which
 * the clip must call to give input and the tool back.
 */
#include "puzzles/common/multi_use_tool.h"

#include "kit/refusal.h"
#include "shell/game_context.h"

namespace game {

void armToolSpot(rt::Clip& clip, std::string_view spotName, const MultiUseTool& tool, Flag use) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    rt::Clip* owner = &clip;
    // The tool is captured by reference and must outlive the handler.
    spot->arm(rt::PointerEvent::Click, "useTool", [spot, owner, &tool, use](const rt::PointerInfo&) {
        const GameContext game = GameContext::of(*owner);
        if (!game.isSelected(tool.item)) return refuse(*spot);
        game.showInBar(tool.item, false);
        game.flags().*use = true;
        // Tested after this use's flag is set: with two uses, whichever comes second spends the
        // tool.
        if (allSet(game.flags(), tool.uses)) game.spendSelected();
        owner->gotoAndPlay(2);
    });
}

void endToolUse(const rt::Clip& clip, const MultiUseTool& tool) {
    const GameContext game = GameContext::of(clip);
    game.unlockInput();
    game.showInBar(tool.item, true);
    game.deselect();
}

}  // namespace game

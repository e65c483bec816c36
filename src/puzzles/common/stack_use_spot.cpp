/*
 * Moves units from an item's stack into the parts of a fitting, one a click. The part flags record
 * the progress: lowestFree picks the next part from them, and showFilledParts redraws from them.
 * spendUnit updates flag and count before it calls the owner's placed, which therefore sees the
 * new state.
 */
#include "puzzles/common/stack_use_spot.h"

#include "inventory/stack_counts.h"
#include "kit/refusal.h"
#include "shell/game_context.h"

namespace game {
namespace {

// The number of the lowest part not yet filled; 0 when all are.
int lowestFree(const MyVar& flags, const std::vector<Flag>& parts) {
    // Parts are numbered from 1, so 0 is free to mean full: with only the first flag set, the
    // result is 2.
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!(flags.*parts[k])) return static_cast<int>(k) + 1;
    return 0;
}

void spendUnit(const rt::Clip& clip, rt::Clip& spot, const StackUse& use, const std::function<void(int)>& placed) {
    const GameContext game = GameContext::of(clip);
    MyVar& flags = game.flags();
    double* count = stackCount(flags, idOf(use.item));
    if (!count || !game.isSelected(use.item) || *count < 1) return refuse(spot);
    // Looked up before anything changes, so a click on a full fitting costs no unit.
    const int part = lowestFree(flags, use.parts);
    if (part == 0) return;
    game.playSound("numtext");
    flags.*use.parts[part - 1] = true;
    *count -= 1;
    game.deselect();
    // From a count of 2 the bar shows 1; from 1 the item itself is spent.
    if (*count >= 1)
        game.showCount(use.item);
    else
        game.spend(use.item);
    placed(part);
}

}  // namespace

void stackUseSpot(rt::Clip& clip, const StackUse& use, std::function<void(int part)> placed) {
    rt::Clip* spot = clip.child(use.spot);
    if (!spot) return;
    const rt::Clip* self = &clip;
    spot->arm(rt::PointerEvent::Click, "useFun",
              [self, spot, &use, placed = std::move(placed)](const rt::PointerInfo&) {
                  spendUnit(*self, *spot, use, placed);
              });
}

void showFilledPart(const rt::Clip& clip, std::string_view stem, int part) {
    clip.requireChild(std::string(stem) + std::to_string(part)).gotoAndStop(2);
}

void showFilledParts(const rt::Clip& clip, const StackUse& use, std::string_view stem) {
    const MyVar& flags = GameContext::of(clip).flags();
    // Written as k + 1 because size() - 1 would wrap round on an empty list; of three parts, the
    // first two are looked at.
    for (std::size_t k = 0; k + 1 < use.parts.size(); ++k)
        if (flags.*use.parts[k]) showFilledPart(clip, stem, static_cast<int>(k) + 1);
}

}  // namespace game

/*
 * Turns a stream of random numbers into script lines, looking at the clip tree only to find
 * something to click. Each draw moves the one shared generator on, so adding, dropping or
 * reordering draws changes every later step of a seed.
 */
#include "driver/monkey_steps.h"

#include <cmath>

#include "driver/tap_point.h"
#include "runtime/art_model.h"

namespace driver {

namespace {

void collectClickable(const rt::Clip& clip, std::vector<const rt::Clip*>& found) {
    // An invisible clip hides its whole branch, so its children are not searched either.
    if (!clip.visible) return;
    if (clip.buttonMode) found.push_back(&clip);
    for (const rt::ClipPtr& child : clip.children()) collectClickable(*child, found);
}

}  // namespace

std::string MonkeySteps::tapSomewhere(const rt::Clip& root) {
    std::vector<const rt::Clip*> clickable;
    // About half of the taps skip the search and leave the list empty, which leads to the random
    // point below, as does a stage with nothing clickable.
    if (between(0, 1) == 0) collectClickable(root, clickable);
    if (!clickable.empty()) {
        const rt::Clip& chosen = *clickable[between(0, int(clickable.size()) - 1)];
        // A clip without a tap point also falls through to the random point. A found point is
        // rounded to whole numbers, so 12.6 becomes 13.
        if (auto point = tapPoint(chosen))
            return "tap-at " + std::to_string(int(std::lround(point->x))) + " " +
                   std::to_string(int(std::lround(point->y)));
    }
    // X and Y are drawn in separate statements to fix their order; within one expression the
    // compiler could draw either first and change what a seed plays.
    const std::string x = std::to_string(between(0, rt::kStageWidth - 1));
    const std::string y = std::to_string(between(0, rt::kStageHeight - 1));
    return "tap-at " + x + " " + y;
}

// Out of a thousand steps: 950 taps, then the rarer events of a session.
std::vector<std::string> MonkeySteps::next(const rt::Clip& root) {
    // The bounds are cumulative: a roll of 970 passes 950 and 965 and lands in the trip to the
    // background, which covers 965 to 974, or 10 in 1000. Relaunches get 3 and the long wait the
    // last 7.
    const int roll = between(0, 999);
    if (roll < 950) return {tapSomewhere(root), shortWait()};
    if (roll < 965) return {"key back", shortWait()};
    if (roll < 975) return {"deactivate", "wait " + std::to_string(between(0, 3000)), "activate", shortWait()};
    if (roll < 990) {
        networkOn_ = !networkOn_;
        return {networkOn_ ? "network on" : "network off", shortWait()};
    }
    if (roll < 993) return {"relaunch", shortWait()};
    return {"wait " + std::to_string(between(2000, 8000))};
}

}  // namespace driver

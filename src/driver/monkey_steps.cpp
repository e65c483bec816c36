/*
 * Turns a seeded random stream into driver script lines, one play step at a time. next() rolls
 * once for the kind of step; a tap goes to a clickable clip or to a random stage point, and
 * becomes a wait when no allowed point turns up. In Keep mode both kinds of tap are checked
 * against the erasing controls. The order of the random draws decides the whole sequence, so an
 * added or moved draw changes what a seed plays.
 */
#include "driver/monkey_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "driver/tap_point.h"
#include "runtime/art_model.h"
#include "runtime/hit_test.h"

namespace driver {

namespace {

// The controls that erase the saved game: play on the menu, play-again on
// the level-complete screen.
constexpr std::array kErasingControls = {"play_btn", "again_btn"};

// Tries at a random point before a step settles for a wait.
constexpr int kTapTries = 20;

// Looks through the parents as well, because the clip in question may be a part nested inside the
// erasing button.
bool erases(const rt::Clip& clip) {
    for (const rt::Clip* c = &clip; c; c = c->parent())
        if (std::find(kErasingControls.begin(), kErasingControls.end(), c->name()) != kErasingControls.end())
            return true;
    return false;
}

void collectClickable(const rt::Clip& clip, std::vector<const rt::Clip*>& found) {
    // An invisible clip hides its children too, so the whole branch is left out.
    if (!clip.visible) return;
    if (clip.buttonMode) found.push_back(&clip);
    for (const rt::ClipPtr& child : clip.children()) collectClickable(*child, found);
}

std::string tapAt(float x, float y) {
    return "tap-at " + std::to_string(int(std::lround(x))) + " " + std::to_string(int(std::lround(y)));
}

}  // namespace

std::vector<std::string> continueLines() { return {"wait 8000", "tap loadbtn", "wait 100"}; }

bool MonkeySteps::mayTouch(const rt::Clip& clip) const { return saved_ == Saved::MayErase || !erases(clip); }

std::string MonkeySteps::tapSomewhere(rt::Clip& root) {
    std::vector<const rt::Clip*> clickable;
    if (between(0, 1) == 0) collectClickable(root, clickable);
    // Also empty when the draw above gave 1, which sends about half the taps straight to a random
    // point.
    if (!clickable.empty()) {
        const rt::Clip& chosen = *clickable[between(0, int(clickable.size()) - 1)];
        if (mayTouch(chosen))
            if (auto point = tapPoint(chosen)) return tapAt(point->x, point->y);
    }
    return tapAtRandom(root);
}

std::string MonkeySteps::tapAtRandom(rt::Clip& root) {
    for (int attempt = 0; attempt < kTapTries; ++attempt) {
        const rt::Point point{float(between(0, rt::kStageWidth - 1)), float(between(0, rt::kStageHeight - 1))};
        // Only Keep mode needs to know what lies under the point; otherwise the first point is
        // taken at once.
        const rt::Clip* target = saved_ == Saved::Keep ? rt::pointerTarget(root, point) : nullptr;
        if (!target || mayTouch(*target)) return tapAt(point.x, point.y);
    }
    return shortWait();
}

std::vector<std::string> MonkeySteps::relaunch() {
    std::vector<std::string> lines = {"relaunch"};
    if (saved_ == Saved::Keep) {
        const std::vector<std::string> resume = continueLines();
        lines.insert(lines.end(), resume.begin(), resume.end());
    }
    return lines;
}

// Out of a thousand steps: 950 taps, then the rarer events of a session.
std::vector<std::string> MonkeySteps::next(rt::Clip& root) {
    const int roll = between(0, 999);
    // Elements in braces are evaluated left to right, so the tap draws its numbers before the wait
    // does.
    if (roll < 950) return {tapSomewhere(root), shortWait()};
    if (roll < 965) return {"key back", shortWait()};
    if (roll < 975) return {"deactivate", "wait " + std::to_string(between(0, 3000)), "activate", shortWait()};
    if (roll < 990) {
        networkOn_ = !networkOn_;
        return {networkOn_ ? "network on" : "network off", shortWait()};
    }
    if (roll < 993) {
        std::vector<std::string> lines = relaunch();
        lines.push_back(shortWait());
        return lines;
    }
    return {"wait " + std::to_string(between(2000, 8000))};
}

}  // namespace driver

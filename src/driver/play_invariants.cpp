/*
 * Checks the game around each step of random play and returns the first broken rule with a script
 * line that shows it. beforeStep() must run first: it notes whether an end would be legitimate and
 * when the step began, and afterStep() judges against both. The time spent locked and still is
 * summed over successive steps, so one PlayInvariants object has to follow the whole run.
 */
#include "driver/play_invariants.h"

#include <algorithm>
#include <vector>

#include "driver/query.h"
#include "driver/shown.h"
#include "driver/value.h"
#include "inventory/catalogue.h"

namespace driver {

namespace {

// A tween moving a clip, or a timeline playing towards its end: what a lock
// while animating waits for. Looping clips play for ever and do not count.
bool animating(const rt::Clip& clip) {
    if (clip.stage().tweening(clip)) return true;
    // A single frame has nothing to play out, so such a clip does not count even while marked as
    // playing.
    const bool runsOut = clip.symbol() && !clip.symbol()->loop && clip.totalFrames() > 1;
    if (clip.isPlaying() && runsOut) return true;
    return std::any_of(clip.children().begin(), clip.children().end(),
                       [](const rt::ClipPtr& child) { return animating(*child); });
}

// The player's ways out: yes in the exit dialog, or a device key while the
// program starts up.
bool mayAskToEnd(HeadlessGame& game) {
    const rt::Clip& root = game.stage().root();
    const rt::Clip* dialog = root.child("ext_level");
    return root.currentFrame() == 1 || (dialog && isShown(*dialog));
}

}  // namespace

void PlayInvariants::beforeStep(HeadlessGame& game) {
    endAllowed_ = mayAskToEnd(game);
    stepStart_ = game.stage().now();
}

Breach PlayInvariants::afterStep(HeadlessGame& game) {
    if (game.device().ended()) {
        stillLockMs_ = 0;
        if (endAllowed_) return {};
        return {"the program ended without the player asking to leave", "expect ended == false"};
    }
    if (!game.game()) return {};
    // The braces run all three checks before the loop looks at a result, so the lock time is
    // counted even on a step where an earlier check fails.
    for (Breach breach : {heldListBreach(game), stackCountBreach(game), lockBreach(game)})
        if (!breach.problem.empty()) return breach;
    return {};
}

Breach PlayInvariants::heldListBreach(HeadlessGame& game) const {
    const Value held = game.game()->field("array").value_or(Value::array());
    std::vector<long long> seen;
    for (const Value& item : held) {
        // Anything that is no integer becomes 0, which the range check below then reports.
        const long long id = item.is_number_integer() ? item.get<long long>() : 0;
        if (id < 1 || id > game::kItemCount)
            return {"the held list " + formatValue(held) + " holds no item " + formatValue(item), "print field array"};
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            return {"the held list " + formatValue(held) + " holds item " + std::to_string(id) + " twice",
                    "print field array"};
        seen.push_back(id);
    }
    return {};
}

Breach PlayInvariants::stackCountBreach(HeadlessGame& game) const {
    for (const std::string count : {"IconCount", "IconCount1", "IconCount2"}) {
        const Value value = game.game()->flag(count).value_or(Value(0));
        if (value.is_number() && value.get<double>() < 0)
            return {"the stack count " + count + " is " + formatValue(value), "expect flag " + count + " >= 0"};
    }
    return {};
}

Breach PlayInvariants::lockBreach(HeadlessGame& game) {
    const rt::Stage& stage = game.stage();
    // A clock behind the step's start means it was reset: going from 9000 to 300 counts as 300 ms,
    // not as a negative time.
    const double elapsed = stage.now() >= stepStart_ ? stage.now() - stepStart_ : stage.now();  // relaunched
    if (!inputLocked(stage.root()) || animating(stage.root())) {
        stillLockMs_ = 0;
        return {};
    }
    // Three locked, still steps of 2000 ms add up to 6000 and pass the limit of 5000; an unlocked
    // or animated step in between starts the sum again at 0.
    stillLockMs_ += elapsed;
    if (stillLockMs_ <= kMaxStillLockMs) return {};
    return {"the input lock has been on for " + std::to_string(int(stillLockMs_)) + " ms with nothing animating",
            "expect locked == false"};
}

}  // namespace driver

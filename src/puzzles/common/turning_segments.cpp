/*
 * Each segment found among the owner's children gets a click handler that starts its animation,
 * locks input and schedules the owner's check, which can compare the resulting frames through
 * showFrames. The handlers keep raw pointers to this object and the segment, so neither may go
 * away while they can still fire.
 */
#include "puzzles/common/turning_segments.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/stage.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;
constexpr const char* kTurnHandler = "turnSegment";
constexpr int kTurningFrame = 2;

}  // namespace

TurningSegments::TurningSegments(rt::Clip& owner, int count, double checkDelayMs, std::function<void()> check)
    : owner_(owner), count_(count), checkDelayMs_(checkDelayMs), check_(std::move(check)) {}

void TurningSegments::arm() {
    for (int k = 1; k <= count_; ++k) {
        rt::Clip* segment = owner_.child("d", k);
        if (!segment) continue;
        segment->arm(kClick, kTurnHandler, [this, segment](const rt::PointerInfo&) { turn(*segment); });
    }
}

void TurningSegments::disarm() {
    for (int k = 1; k <= count_; ++k) {
        if (rt::Clip* segment = owner_.child("d", k)) segment->disarm(kClick, kTurnHandler);
    }
}

bool TurningSegments::showFrames(const std::vector<int>& frames) const {
    for (int k = 1; k <= count_; ++k) {
        const rt::Clip* segment = owner_.child("d", k);
        // A missing segment counts as a mismatch; frames needs at least count_ entries, as the
        // index is not checked.
        if (!segment || segment->currentFrame() != frames[static_cast<std::size_t>(k - 1)]) return false;
    }
    return true;
}

void TurningSegments::turn(rt::Clip& segment) {
    segment.gotoAndPlay(kTurningFrame);
    const GameContext game = GameContext::of(owner_);
    game.lockInput();
    std::weak_ptr<rt::Clip> alive = owner_.shared_from_this();
    owner_.stage().root().after(checkDelayMs_, [this, game, alive] {
        // Unlocking goes through the copied context and needs no owner; this is touched only once
        // the owner proves alive.
        game.unlockInput();
        if (auto owner = alive.lock(); owner && !owner->discarded()) check_();
    });
}

}  // namespace game

#include "world/sliding_viewer.h"

#include <optional>

#include "runtime/stage.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

}  // namespace

SlidingViewer::SlidingViewer(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] {
        stop();
        count = 1;
        armArrows();
    });
}

void SlidingViewer::armArrows() {
    if (rt::Clip* on = child("r1")) on->arm(kClick, "on_right", [this](const rt::PointerInfo&) { slideRight(); });
    if (rt::Clip* back = child("r2")) back->arm(kClick, "on_left", [this](const rt::PointerInfo&) { slideLeft(); });
}

void SlidingViewer::slideRight() {
    if (count <= kStops - 1) ++count;
    slide();
}

void SlidingViewer::slideLeft() {
    if (count > 1) --count;
    slide();
}

// Every move, even one that stays at an end, rewinds the pictures and
// slides (or re-slides) to the stop. A picture left before it had revealed
// its clue says so on the notice until the next move.
void SlidingViewer::slide() {
    requireChild("notice").gotoAndStop(revealCutShort() ? "unfinished" : "idle");
    for (int k = 1; k <= 3; ++k)
        if (rt::Clip* p = picture(k)) p->gotoAndStop(1);
    rt::Clip* strip = child("ss");
    if (!strip) return;
    game().lockInput();
    stage().tween(*strip, {kSlideSeconds, {{rt::Prop::X, kStopX[count - 1]}}, rt::Ease::QuadOut, [this] { slideEnded(); }});
}

// Stops 2, 3 and 4 each bring one picture into view.
void SlidingViewer::slideEnded() {
    if (count >= 2)
        if (rt::Clip* p = picture(count - 1)) p->gotoAndPlay(2);
    game().unlockInput();
}

// A picture that reveals a clue labels the frame from which it counts as
// seen; one playing towards that frame has not finished.
bool SlidingViewer::revealCutShort() const {
    for (int k = 1; k <= 3; ++k) {
        const rt::Clip* p = picture(k);
        const auto seenAt = p && p->symbol() ? p->symbol()->frameOfLabel(kSeenLabel) : std::nullopt;
        if (seenAt && p->currentFrame() >= 2 && p->currentFrame() < *seenAt) return true;
    }
    return false;
}

rt::Clip* SlidingViewer::picture(int k) const {
    rt::Clip* strip = child("ss");
    return strip ? strip->child("s", k) : nullptr;
}

}  // namespace game

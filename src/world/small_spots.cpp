#include "world/small_spots.h"

#include "shell/ads.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

// Arms `spotName` for one click that sets `flag` and runs `then`.
void clickOnce(rt::Clip& clip, const char* spotName, Flag flag, std::function<void()> then) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    spot->arm(kClick, "openFun", [spot, flag, then = std::move(then)](const rt::PointerInfo&) {
        spot->disarm(kClick, "openFun");
        vars(*spot).*flag = true;
        then();
    });
}

}  // namespace

PickUpContent::PickUpContent(const rt::ClipInit& init, Flag taken, int itemId) : Clip(init) {
    frameAction(1, [this, taken, itemId] {
        stop();
        pickUpSpot(*this, "sk", taken, itemId);
    });
}

PickUpHotspot::PickUpHotspot(const rt::ClipInit& init, Flag taken, int itemId) : Clip(init) {
    frameAction(1, [this] { stop(); });
    frameAction(2, [this, taken, itemId] {
        stop();
        pickUpSpot(*this, "sk", taken, itemId);
    });
    frameAction(3, [this] { stop(); });
}

HornSpot::HornSpot(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        if (restoreFromFlags(*this, {{&MyVar::horn_clicked, 2}})) return;
        clickOnce(*this, "w1", &MyVar::horn_clicked, [this] { gotoAndStop(2); });
    });
    frameAction(2, [this] {
        stop();
        pickUpSpot(*this, "sk", &MyVar::redstone_taken, kRedStone);
    });
}

GreenSpot::GreenSpot(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        if (restoreFromFlags(*this, {{&MyVar::green_hitted1, 2}})) return;
        useSpot(*this, "w1", kGreenPiece, {&MyVar::green_hitted1}, [this] { gotoAndStop(2); });
    });
    frameAction(2, [this] { pieceInPlace(); });
    lockWhileAnimating(*this, {.stopAt = 0, .lockAt = 3, .unlockAt = 23, .endAt = 0});
    frameAction(FrameRef::last().resolve(*this), [this] {
        stop();
        pickUpSpot(*this, "sk", &MyVar::wheel_taken, kWheel);
    });
}

void GreenSpot::pieceInPlace() {
    if (restoreFromFlags(*this, {{&MyVar::green_clicked, FrameRef::last()}})) return;
    clickOnce(*this, "w2", &MyVar::green_clicked, [this] { gotoAndPlay(3); });
}

}  // namespace game

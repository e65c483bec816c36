#include "world/small_spots.h"

#include "shell/game_root.h"

namespace game {
namespace {

// Arms `spotName` for one click that sets `flag` and runs `then`.
void openOnce(rt::Clip& clip, const char* spotName, Flag flag, std::function<void()> then) {
    rt::Clip* owner = &clip;
    clickOnce(clip, spotName, "openFun", [owner, flag, then = std::move(then)] {
        vars(*owner).*flag = true;
        then();
    });
}

}  // namespace

PickUpContent::PickUpContent(const rt::ClipInit& init, Flag taken, Item item) : Clip(init) {
    frameAction(1, [this, taken, item] {
        stop();
        pickUpSpot(*this, "sk", taken, item);
    });
}

PickUpHotspot::PickUpHotspot(const rt::ClipInit& init, Flag taken, Item item) : Clip(init) {
    frameAction(1, [this] { stop(); });
    frameAction(2, [this, taken, item] {
        stop();
        pickUpSpot(*this, "sk", taken, item);
    });
    frameAction(3, [this] { stop(); });
}

HornSpot::HornSpot(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        if (restoreFromFlags(*this, {{&MyVar::horn_clicked, 2}})) return;
        openOnce(*this, "w1", &MyVar::horn_clicked, [this] { gotoAndStop(2); });
    });
    frameAction(2, [this] {
        stop();
        pickUpSpot(*this, "sk", &MyVar::redstone_taken, Item::RedStone);
    });
}

GreenSpot::GreenSpot(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        if (restoreFromFlags(*this, {{&MyVar::green_hitted1, 2}})) return;
        useSpot(*this, "w1", Item::GreenPiece, {&MyVar::green_hitted1}, [this] { gotoAndStop(2); });
    });
    frameAction(2, [this] { pieceInPlace(); });
    lockWhileAnimating(*this, {.stopAt = 0, .lockAt = 3, .unlockAt = 23, .endAt = 0});
    frameAction(FrameRef::last().resolve(*this), [this] {
        stop();
        pickUpSpot(*this, "sk", &MyVar::wheel_taken, Item::Wheel);
    });
}

void GreenSpot::pieceInPlace() {
    if (restoreFromFlags(*this, {{&MyVar::green_clicked, FrameRef::last()}})) return;
    openOnce(*this, "w2", &MyVar::green_clicked, [this] { gotoAndPlay(3); });
}

}  // namespace game

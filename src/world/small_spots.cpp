// The small spots and pick-ups the world layout places in its close-ups:
// items lying about, two pick-up hotspots, the horn and the wall box.

#include "kit/game_clip.h"
#include "runtime/class_registry.h"

namespace game {
namespace {

// Content of a close-up whose child `sk` is an item lying there.
class PickUpContent final : public GameClip {
public:
    PickUpContent(const rt::ClipInit& init, const PickUp& item) : GameClip(init) {
        onFrame(1, [this, item] {
            stop();
            pickUp(item.spot, item.taken, item.item);
        });
    }
};

// A hotspot whose close-up (frame 2) holds one item `sk`; in the room,
// frame 1 shows the item lying there, frame 3 the place once it is taken.
class PickUpHotspot final : public GameClip {
public:
    PickUpHotspot(const rt::ClipInit& init, const PickUp& item) : GameClip(init) {
        onFrame(1, [this, item] { restore({{item.taken, 3}}); });
        stopOn({3});
        onFrame(2, [this, item] {
            stop();
            pickUp(item.spot, item.taken, item.item);
        });
    }
};

// Symbol208_206: a click tips the horn over; the red stone lies beneath.
class HornSpot final : public GameClip {
public:
    explicit HornSpot(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            if (restore({{&MyVar::horn_clicked, 2}})) return;
            clickOnce("w1", &MyVar::horn_clicked, [this] { gotoAndStop(2); }, "openFun");
        });
        onFrame(2, [this] {
            stop();
            pickUp("sk", &MyVar::redstone_taken, Item::RedStone);
        });
    }
};

// Symbol116_930: the green piece goes in, a click opens the lid, the wheel
// lies inside.
class GreenSpot final : public GameClip {
public:
    explicit GreenSpot(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            if (restore({{&MyVar::green_hitted1, 2}})) return;
            useItem("w1", Item::GreenPiece, {&MyVar::green_hitted1}, [this] { gotoAndStop(2); });
        });
        onFrame(2, [this] { pieceInPlace(); });
        lockSpan({.lockAt = 3, .unlockAt = 23});
        onFrame(FrameRef::last(), [this] {
            stop();
            pickUp("sk", &MyVar::wheel_taken, Item::Wheel);
        });
    }

private:
    void pieceInPlace() {
        if (restore({{&MyVar::green_clicked, FrameRef::last()}})) return;
        clickOnce("w2", &MyVar::green_clicked, [this] { gotoAndPlay(3); }, "openFun");
    }
};

// Items lying in the house, on the spot sk of their symbol.
struct LyingItem {
    const char* linkage;
    PickUp item;
};
// ... inside a close-up
constexpr LyingItem kItemsInCloseUps[] = {{"Symbol324_846", {"sk", &MyVar::penkinfe_taken, Item::Penknife}},
                                          {"Symbol345_960", {"sk", &MyVar::cutter_taken, Item::Cutter}},
                                          {"Symbol86_814", {"sk", &MyVar::rod_taken, Item::Rod}}};
// ... as the close-up of a hotspot of their own
constexpr LyingItem kItemHotspots[] = {{"Symbol92_851", {"sk", &MyVar::book_taken, Item::Book}},
                                       {"Symbol215_1092", {"sk", &MyVar::skybluewheel_taken, Item::SkyBlueWheel}}};

}  // namespace

void registerSmallSpots(rt::ClassRegistry& classes) {
    for (const LyingItem& lying : kItemsInCloseUps) classes.bind<PickUpContent>(lying.linkage, lying.item);
    for (const LyingItem& lying : kItemHotspots) classes.bind<PickUpHotspot>(lying.linkage, lying.item);
    classes.bind<HornSpot>("Symbol208_206");
    classes.bind<GreenSpot>("Symbol116_930");
}

}  // namespace game

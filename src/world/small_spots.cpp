// The small spots and pick-ups the world layout places in its close-ups:
// items lying about, two pick-up hotspots, the horn and the wall box.

#include <memory>

#include "kit/game_clip.h"
#include "runtime/class_registry.h"

namespace game {
namespace {

// Content of a close-up whose child `sk` is an item lying there.
class PickUpContent final : public rt::Clip {
public:
    PickUpContent(const rt::ClipInit& init, Flag taken, Item item) : Clip(init) {
        frameAction(1, [this, taken, item] {
            stop();
            pickUpSpot(*this, "sk", taken, item);
        });
    }
};

// A hotspot whose close-up (frame 2) holds one item `sk`; frames 1 and 3
// are looks in the room.
class PickUpHotspot final : public rt::Clip {
public:
    PickUpHotspot(const rt::ClipInit& init, Flag taken, Item item) : Clip(init) {
        frameAction(1, [this] { stop(); });
        frameAction(2, [this, taken, item] {
            stop();
            pickUpSpot(*this, "sk", taken, item);
        });
        frameAction(3, [this] { stop(); });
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

// Items lying in the house: the symbol, the flag its pick-up sets, the item.
struct LyingItem {
    const char* linkage;
    Flag taken;
    Item item;
};
// ... inside a close-up
constexpr LyingItem kItemsInCloseUps[] = {{"Symbol324_846", &MyVar::penkinfe_taken, Item::Penknife},
                                          {"Symbol345_960", &MyVar::cutter_taken, Item::Cutter},
                                          {"Symbol86_814", &MyVar::rod_taken, Item::Rod}};
// ... as the close-up of a hotspot of their own
constexpr LyingItem kItemHotspots[] = {{"Symbol92_851", &MyVar::book_taken, Item::Book},
                                       {"Symbol215_1092", &MyVar::skybluewheel_taken, Item::SkyBlueWheel}};

template <class T>
rt::ClassRegistry::Factory lying(const LyingItem& item) {
    return [item](const rt::ClipInit& init) { return std::make_shared<T>(init, item.taken, item.item); };
}

}  // namespace

void registerSmallSpots(rt::ClassRegistry& classes) {
    for (const LyingItem& item : kItemsInCloseUps) classes.bind(item.linkage, lying<PickUpContent>(item));
    for (const LyingItem& item : kItemHotspots) classes.bind(item.linkage, lying<PickUpHotspot>(item));
    classes.bind<HornSpot>("Symbol208_206");
    classes.bind<GreenSpot>("Symbol116_930");
}

}  // namespace game

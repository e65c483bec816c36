#include "shell/class_binding.h"
#include "world/holder.h"
#include "world/room_view_members.h"
#include "world/sliding_viewer.h"
#include "world/small_spots.h"

namespace game {
namespace {

// The holders of "f1" and "f2" are the two holder symbols themselves; the
// other rooms' holders are drawn apart and behave as the one of "f2".
constexpr const char* kRoomHolders[] = {"RoomHolder_main", "RoomHolder_f3", "RoomHolder_f4", "RoomHolder_f5"};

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

template <class T, class... Args>
rt::ClassRegistry::Factory make(Args... args) {
    return [args...](const rt::ClipInit& init) { return std::make_shared<T>(init, args...); };
}

}  // namespace

void registerWorldClasses(rt::ClassRegistry& classes) {
    for (const RoomViewMember& member : roomViewMembers()) {
        const RoomLayout* layout = &member.layout;
        classes.bind(member.linkage, [layout](const rt::ClipInit& init) { return std::make_shared<RoomView>(init, *layout); });
    }
    classes.bind("Symbol101_706", make<RoomHolder>(true));
    for (const char* holder : kRoomHolders) classes.bind(holder, make<RoomHolder>(true));
    classes.bind("Symbol62_550", make<RoomHolder>(false));
    classes.bind<NestedHolder>("Symbol54_708");
    classes.bind<MapMazeHolder>("Symbol58_791");
    classes.bind<SlidingViewer>("Symbol107_920");
    for (const LyingItem& lying : kItemsInCloseUps) classes.bind(lying.linkage, make<PickUpContent>(lying.taken, lying.item));
    for (const LyingItem& lying : kItemHotspots) classes.bind(lying.linkage, make<PickUpHotspot>(lying.taken, lying.item));
    classes.bind<HornSpot>("Symbol208_206");
    classes.bind<GreenSpot>("Symbol116_930");
}

}  // namespace game

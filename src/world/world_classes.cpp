#include "shell/class_binding.h"
#include "world/holder.h"
#include "world/room_view_members.h"
#include "world/sliding_viewer.h"
#include "world/small_spots.h"

namespace game {
namespace {

// The root places each room's holder under the room's own symbol name.
constexpr const char* kRoomHolders[] = {"RoomHolder_main", "RoomHolder_f2", "RoomHolder_f3", "RoomHolder_f4",
                                        "RoomHolder_f5"};

template <class T, class... Args>
rt::ClassRegistry::Factory make(Args... args) {
    return [args...](const rt::ClipInit& init) { return std::make_shared<T>(init, args...); };
}

}  // namespace

void registerWorldClasses(rt::ClassRegistry& classes) {
    for (const RoomViewMember& member : roomViewMembers()) {
        const RoomViewSpec* spec = &member.spec;
        classes.bind(member.linkage, [spec](const rt::ClipInit& init) { return std::make_shared<RoomView>(init, *spec); });
    }
    classes.bind("Symbol101_706", make<RoomHolder>(true));
    for (const char* holder : kRoomHolders) classes.bind(holder, make<RoomHolder>(true));
    classes.bind("Symbol62_550", make<RoomHolder>(false));
    classes.bind("RoomHolder_f1", make<RoomHolder>(false));
    classes.bind<NestedHolder>("Symbol54_708");
    classes.bind<MapMazeHolder>("Symbol58_791");
    classes.bind<SlidingViewer>("Symbol107_920");
    classes.bind("Symbol324_846", make<PickUpContent>(&MyVar::penkinfe_taken, 35));
    classes.bind("Symbol345_960", make<PickUpContent>(&MyVar::cutter_taken, 41));
    classes.bind("Symbol92_851", make<PickUpHotspot>(&MyVar::book_taken, 37));
    classes.bind("Symbol215_1092", make<PickUpHotspot>(&MyVar::skybluewheel_taken, 44));
    classes.bind<HornSpot>("Symbol208_206");
    classes.bind<GreenSpot>("Symbol116_930");
}

}  // namespace game

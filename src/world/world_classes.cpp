#include <functional>

#include "shell/class_binding.h"
#include "world/holder.h"
#include "world/room_look.h"
#include "world/room_view_members.h"
#include "world/sliding_viewer.h"

namespace game {
namespace {

// The holders of "f1" and "f2" are the two holder symbols themselves; the
// other rooms' holders are drawn apart and behave as the one of "f2".
constexpr const char* kRoomHolders[] = {"RoomHolder_main", "RoomHolder_f3", "RoomHolder_f4", "RoomHolder_f5"};

}  // namespace

// Defined with its classes.
void registerSmallSpots(rt::ClassRegistry& classes);

void registerWorldClasses(rt::ClassRegistry& classes) {
    for (const RoomViewMember& member : roomViewMembers()) classes.bind<RoomView>(member.linkage, std::cref(member.layout));
    classes.bind<RoomHolder>("Symbol101_706", true);
    for (const char* holder : kRoomHolders) classes.bind<RoomHolder>(holder, true);
    classes.bind<RoomHolder>("Symbol62_550", false);
    classes.bind<NestedHolder>("Symbol54_708");
    classes.bind<MapMazeHolder>("Symbol58_791");
    classes.bind<SlidingViewer>("Symbol107_920");
    registerSmallSpots(classes);
    registerRoomLooks(classes);
}

}  // namespace game

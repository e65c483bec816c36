#include "shell/class_binding.h"
#include "world/holder.h"
#include "world/room_view_members.h"
#include "world/sliding_viewer.h"

namespace game {
namespace {

// The holders of "f1" and "f2" are the two holder symbols themselves; the
// other rooms' holders are drawn apart and behave as the one of "f2".
constexpr const char* kRoomHolders[] = {"RoomHolder_main", "RoomHolder_f3", "RoomHolder_f4", "RoomHolder_f5"};

template <class T, class... Args>
rt::ClassRegistry::Factory make(Args... args) {
    return [args...](const rt::ClipInit& init) { return std::make_shared<T>(init, args...); };
}

}  // namespace

// Defined with its classes.
void registerSmallSpots(rt::ClassRegistry& classes);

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
    registerSmallSpots(classes);
}

}  // namespace game

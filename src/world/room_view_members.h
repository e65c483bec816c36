#pragma once
// The eight members of the room view family, by linkage name.

#include <span>

#include "world/room_view.h"

namespace game {

struct RoomViewMember {
    const char* linkage;
    const RoomLayout& layout;
};

std::span<const RoomViewMember> roomViewMembers();

}  // namespace game

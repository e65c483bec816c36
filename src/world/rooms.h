#pragma once
// The six rooms: the root's frames 4..9 ("main", "f1".."f5"), and where the
// Left and Right arrows lead from each (null: nowhere). The Left ways back
// to "f1" reopen the doors' close-up.

#include <string_view>

namespace game {

inline constexpr int kMainRoomFrame = 4;
inline constexpr int kLastRoomFrame = 9;

constexpr bool isRoomFrame(int frame) { return frame >= kMainRoomFrame && frame <= kLastRoomFrame; }

struct RoomWays {
    const char* room;
    const char* left;
    const char* right;
    bool leftReopensDoors;
};

inline constexpr RoomWays kRoomWays[] = {
    {"main", nullptr, "f1", false}, {"f1", "main", nullptr, false}, {"f2", "f1", "f3", true},
    {"f3", "f2", nullptr, false},   {"f4", "f1", nullptr, false},   {"f5", "f1", nullptr, true},
};

// The ways from the room labelled `room`; null for a frame that is no room.
constexpr const RoomWays* waysFrom(std::string_view room) {
    for (const RoomWays& ways : kRoomWays)
        if (room == ways.room) return &ways;
    return nullptr;
}

}  // namespace game

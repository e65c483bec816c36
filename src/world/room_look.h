#pragma once
// A look in a room that follows the progress flags: on its frame 1 it shows
// the frame of the latest state the flags have reached. Hotspots open their
// close-up from it; pictures that are no hotspot show it again whenever a
// close-up of their room closes, so the room is up to date at once.

#include <string_view>
#include <vector>

#include "kit/game_clip.h"

namespace rt {
class ClassRegistry;
}

namespace game {

class RoomLook final : public GameClip {
public:
    RoomLook(const rt::ClipInit& init, const std::vector<FlagState>& states);

    // The frame of the latest state reached, or frame 1 when none is.
    void showState();

private:
    const std::vector<FlagState>& states_;
};

// Every room look of the house, bound by its art symbol.
void registerRoomLooks(rt::ClassRegistry& classes);

// Shows again every room look among the children of `view`.
void showRoomLooks(rt::Clip& view);

}  // namespace game

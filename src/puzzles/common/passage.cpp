/*
 * Moves the game root to a room's frame, either directly or on a doorway's click.
 */
#include "puzzles/common/passage.h"

#include "shell/ads.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;
constexpr const char* kPassHandler = "passFun";

}  // namespace

void goThroughPassage(const rt::Clip& from, const std::string& room) {
    Ads& game = root(from);
    // Cleared before the move, so whatever runs on arrival finds 0.
    game.vars.TopCount = 0;
    game.gotoAndStop(room);
}

void armPassage(rt::Clip& doorway, const std::string& room) {
    rt::Clip* door = &doorway;
    door->arm(kClick, kPassHandler, [door, room](const rt::PointerInfo&) {
        // One arming gives one passage.
        door->disarm(kClick, kPassHandler);
        goThroughPassage(*door, room);
    });
}

}  // namespace game

/*
 * Clears the open close-up's number before jumping to another room, because the view arrived in
 * would otherwise reopen the hotspot of that number.
 */
#include "world/passage.h"

#include "kit/patterns.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr const char* kPassHandler = "passFun";

}  // namespace

void goThroughPassage(const rt::Clip& from, const std::string& room) {
    const GameContext game = GameContext::of(from);
    game.flags().TopCount = 0;
    game.goTo(room);
}

void armPassage(rt::Clip& doorway, const std::string& room) {
    rt::Clip* door = &doorway;
    armOnce(doorway, kPassHandler, [door, room] { goThroughPassage(*door, room); });
}

}  // namespace game

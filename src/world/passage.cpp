#include "world/passage.h"

#include "kit/patterns.h"
#include "shell/game_root.h"

namespace game {
namespace {

constexpr const char* kPassHandler = "passFun";

}  // namespace

void goThroughPassage(const rt::Clip& from, const std::string& room) {
    GameRoot& game = root(from);
    game.vars.TopCount = 0;
    game.gotoAndStop(room);
}

void armPassage(rt::Clip& doorway, const std::string& room) {
    rt::Clip* door = &doorway;
    armOnce(doorway, kPassHandler, [door, room] { goThroughPassage(*door, room); });
}

}  // namespace game

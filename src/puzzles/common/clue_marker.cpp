#include "puzzles/common/clue_marker.h"

#include "kit/refusal.h"
#include "runtime/stage.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr const char* kMarker = "hh";
constexpr const char* kLamp = "lamp";  // the marker's lamp, dark until the clue is found
constexpr const char* kFollowHandler = "followClue";

}  // namespace

ClueMarker::ClueMarker(rt::Clip& lock, std::vector<Flag> clues) : lock_(lock), clues_(std::move(clues)) {}

bool ClueMarker::found() const { return allSet(GameContext::of(lock_).flags(), clues_); }

void ClueMarker::show() {
    if (clues_.empty()) return;
    lock_.requireChild(kMarker);
    follow();
    if (!found()) lock_.stage().onTurnEnd(lock_, kFollowHandler, [this] { follow(); });
}

// Once found, a clue stays found: the marker stops following.
void ClueMarker::follow() {
    const bool clueFound = found();
    if (rt::Clip* marker = lock_.child(kMarker)) marker->gotoAndStop(clueFound ? kFoundFrame : kNotFoundFrame);
    if (clueFound) lock_.stage().offTurnEnd(lock_, kFollowHandler);
}

bool ClueMarker::admits() {
    if (found()) return true;
    if (rt::Clip* marker = lock_.child(kMarker)) refuse(marker->requireChild(kLamp));
    return false;
}

}  // namespace game

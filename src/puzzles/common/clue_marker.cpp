#include "puzzles/common/clue_marker.h"

#include "runtime/stage.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr const char* kMarker = "hh";
constexpr const char* kFollowHandler = "followClue";
constexpr float kShake = 9;          // stage pixels to each side
constexpr float kFlashBrightness = 0.55f;

}  // namespace

ClueMarker::ClueMarker(rt::Clip& lock, std::vector<Flag> clues) : lock_(lock), clues_(std::move(clues)) {}

bool ClueMarker::found() const { return allSet(GameContext::of(lock_).flags(), clues_); }

void ClueMarker::show() {
    if (clues_.empty()) return;
    restX_ = lock_.requireChild(kMarker).x;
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
    if (rt::Clip* marker = lock_.child(kMarker)) refuse(*marker);
    return false;
}

// A shake from side to side with a white flash that fades; a refusal during
// one starts it again from the marker's place, where it comes to rest. The
// tween dies with the marker.
void ClueMarker::refuse(rt::Clip& marker) {
    const float rest = restX_;
    marker.x = rest;
    marker.brightness = 0;
    lock_.stage().tween(marker, {.seconds = kRefusalSeconds,
                                 .props = {{rt::Prop::X, rest, {rest - kShake, rest + kShake, rest - kShake, rest + kShake / 2}},
                                           {rt::Prop::Brightness, 0, {kFlashBrightness}}},
                                 .ease = rt::Ease::Linear,
                                 .onComplete = [&marker, rest] {
                                     marker.x = rest;
                                     marker.brightness = 0;
                                 }});
}

}  // namespace game

// The shell's overlays: the animations that hold input while they run, and
// the pass-through overlay that lets taps reach what lies beneath it.

#include <functional>

#include "kit/game_clip.h"
#include "runtime/class_registry.h"

namespace game {
namespace {

class LockedAnimation final : public GameClip {
public:
    LockedAnimation(const rt::ClipInit& init, const Span& span) : GameClip(init) { lockSpan(span); }
};

struct LockedAnimationClass {
    const char* linkage;
    GameClip::Span span;
};

const LockedAnimationClass kLockedAnimations[] = {
    {"Symbol29copy6_567", {.stopAt = 1, .lockAt = 2, .unlockAt = 9, .endAt = 10}},
    {"Symbol4copy4_191", {.stopAt = 1, .lockAt = 2, .unlockAt = 13, .endAt = 14}},
    {"Symbol176copy2_1040", {.lockAt = 2, .unlockAt = 25, .endAt = 26}},  // plays from the moment it is shown
    {"dfdxvx_616", {.stopAt = 1, .endAt = 15}},                           // never locks
};

// Switches pointer input off for itself and its children.
class PassThroughOverlay final : public GameClip {
public:
    explicit PassThroughOverlay(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { mouseEnabled = mouseChildren = false; });
    }
};

}  // namespace

void registerOverlays(rt::ClassRegistry& classes) {
    for (const LockedAnimationClass& locked : kLockedAnimations)
        classes.bind<LockedAnimation>(locked.linkage, std::cref(locked.span));
    classes.bind<PassThroughOverlay>("qwDS");
}

}  // namespace game

// The shell's overlays: the animations that hold input while they run, and
// the pass-through overlay that lets taps reach what lies beneath it.

#include <memory>

#include "runtime/class_registry.h"
#include "shell/patterns.h"

namespace game {
namespace {

class LockedAnimation final : public rt::Clip {
public:
    LockedAnimation(const rt::ClipInit& init, const LockSpan& span) : Clip(init) { lockWhileAnimating(*this, span); }
};

struct LockedAnimationClass {
    const char* linkage;
    LockSpan span;
};

constexpr LockedAnimationClass kLockedAnimations[] = {
    {"Symbol29copy6_567", {1, 2, 9, 10}},
    {"Symbol4copy4_191", {1, 2, 13, 14}},
    {"Symbol176copy2_1040", {0, 2, 25, 26}},  // plays from the moment it is shown
    {"dfdxvx_616", {1, 0, 0, 15}},            // never locks
};

// Switches pointer input off for itself and its children.
class PassThroughOverlay final : public rt::Clip {
public:
    explicit PassThroughOverlay(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] { mouseEnabled = mouseChildren = false; });
    }
};

}  // namespace

void registerOverlays(rt::ClassRegistry& classes) {
    for (const LockedAnimationClass& locked : kLockedAnimations) {
        const LockSpan span = locked.span;
        classes.bind(locked.linkage,
                     [span](const rt::ClipInit& init) { return std::make_shared<LockedAnimation>(init, span); });
    }
    classes.bind<PassThroughOverlay>("qwDS");
}

}  // namespace game

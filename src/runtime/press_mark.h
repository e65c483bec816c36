#pragma once
// The pressed look of every button and hotspot: while the pointer is down
// on a clip with the hand cursor (or inside one) and over it, a ring shows
// at the press. It goes when the pointer is released or leaves the clip,
// comes back when the pointer returns while still down, and is discarded
// with the clip. It changes nothing the game does: the ring takes no input.

#include <memory>

#include "runtime/bitmap.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace rt {

class PressMark {
public:
    static constexpr const char* kName = "pressMark";

    PressMark();

    // A press at stage point `at` reached `target` (null: nothing).
    void pressed(Clip* target, Point at);
    // The pointer, still down, is over `target` at `at` now.
    void moved(Clip* target, Point at);
    // The pointer went up.
    void released();

    // The clip that shows the pressed look now; null when none does.
    Clip* shownOn() const;

private:
    void show(Point at);
    void hide();

    BitmapPtr ring_;
    std::weak_ptr<Clip> button_;  // the pressed button, while the pointer is down
    std::weak_ptr<Clip> mark_;
};

}  // namespace rt

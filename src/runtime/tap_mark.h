#pragma once
// A tap mark: a small ring drawn at a stage point on top of a clip, as a
// child the clip owns, so it goes wherever the clip goes and is discarded
// with it. The ring takes no pointer input and adds nothing to the clip's
// bounds or hit area.

#include <string>

#include "runtime/art_model.h"
#include "runtime/bitmap.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace rt {

// A ring with a soft dark edge, so that it shows on light and dark art alike.
struct RingLook {
    float radius = 18;  // stage pixels, to the middle of the ring
    float width = 3;
    Color color{255, 255, 255, 255};
    float alpha = 0.8f;
    float fill = 0.2f;  // the same colour, fainter, inside the ring
};

// The ring's picture, drawn once per look by its caller.
BitmapPtr ringPicture(const RingLook& look);

// Puts `ring` on `owner` centred on the stage point `at`, at one stage
// pixel per picture pixel whatever the owner's scale; the mark is named
// `name`. Null when the owner cannot be drawn on (a scale of 0).
Clip* addTapMark(Clip& owner, Point at, const BitmapPtr& ring, const std::string& name);

}  // namespace rt

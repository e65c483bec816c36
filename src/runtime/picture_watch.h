#pragma once
// Tells what changed in the drawn picture since the last look. Each look
// walks the shown display tree and compares every clip with what it was:
// where it sits on the stage, the shapes its frame shows, alpha, filters,
// text, bitmaps and children. The clips that changed give the regions of
// the stage to draw again; a
// look that finds nothing changed means the last picture still stands.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace rt {

struct PictureChange {
    bool whole = false;        // draw everything (the first look, or after forget())
    std::vector<Box> regions;  // else these boxes on the stage, apart from each other

    bool none() const { return !whole && regions.empty(); }
};

class PictureWatch {
public:
    PictureChange look(const Clip& root);
    // The next look reports the whole picture (a new output to draw on).
    void forget();
    // Box on the stage around all that `c` and its descendants drew at the
    // last look; null when it drew nothing.
    const Box* drawnBounds(const Clip& c) const;

private:
    struct Seen {
        std::uint64_t look = 0;
        std::uint64_t looks = 0;     // fingerprint of what the clip itself draws, where
        std::uint64_t children = 0;  // fingerprint of its children, in order
        Box own;                     // what it draws itself, on the stage
        Box all;                     // and with its descendants
    };
    struct Inherited {
        Matrix toStage;
        std::uint64_t paint = 0;  // ancestors' alpha, brightness and filters
        float reach = 0;          // how far ancestors' filters spread a copy, stage units
    };

    // Returns the box around all that `c` and its descendants draw.
    Box visit(const Clip& c, const Inherited& from, std::vector<Box>& changed);

    std::unordered_map<const Clip*, Seen> seen_;
    std::uint64_t look_ = 0;
    bool forgotten_ = true;
};

}  // namespace rt

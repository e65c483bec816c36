#pragma once
// Tells what changed in the drawn picture since the last look. Each look
// walks the shown display tree and compares every clip with what it was:
// where it sits on the stage, the shapes its frame shows, alpha, filters,
// text, bitmaps and children. The clips that changed give the regions of
// the stage to draw again; a
// look that finds nothing changed means the last picture still stands.

#include <cstdint>
#include <optional>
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
    // The first clip, in drawing order, that the last look found changed (or
    // that follows where one went from the picture); null when none did.
    const Clip* firstChanged() const { return firstChanged_; }
    // True when `c` was drawn at the last look and nothing drawn before it
    // changed then (it may have itself); false after a whole-picture look.
    bool unchangedBefore(const Clip& c) const;
    // The last clip, in drawing order, that the last look found changed
    // itself; null when none did.
    const Clip* lastChanged() const { return lastChanged_; }
    // True when `c` was drawn at the last look and nothing drawn after it
    // changed, came or went then; false after a whole-picture look.
    bool unchangedAfter(const Clip& c) const;
    // Where `c` was drawn at the last look, in drawing order (a clip is drawn
    // after its parent and before its next sibling); null when it was not.
    std::optional<std::uint64_t> placeOf(const Clip& c) const;
    // Box on the stage around what `c` itself drew at the last look, without
    // its children; null when it drew nothing itself.
    const Box* ownBounds(const Clip& c) const;

private:
    struct Seen {
        std::uint64_t look = 0;
        std::uint64_t looks = 0;     // fingerprint of what the clip itself draws, where
        std::vector<const Clip*> children;  // in order
        Box own;                     // what it draws itself, on the stage
        Box all;                     // and with its descendants
        std::uint64_t order = 0;     // its place in drawing order
    };
    struct Inherited {
        Matrix toStage;
        std::uint64_t paint = 0;  // ancestors' alpha, brightness and filters
        float reach = 0;          // how far ancestors' filters spread a copy, stage units
    };

    enum class ChildrenNow { Same, OnlyCame, Changed };
    ChildrenNow childrenAgainst(const std::vector<const Clip*>& before, const Clip& c) const;
    // Returns the box around all that `c` and its descendants draw.
    Box visit(const Clip& c, const Inherited& from, std::vector<Box>& changed);
    // A change at `order` in drawing order; `c` is drawn there, or null when
    // the clip drawn next is.
    void noteChange(std::uint64_t order, const Clip* c);
    // A change reaching to `order`; `c` changed itself there, or null.
    void noteLastChange(std::uint64_t order, const Clip* c);

    std::unordered_map<const Clip*, Seen> seen_;
    std::uint64_t look_ = 0;
    bool forgotten_ = true;
    bool whole_ = true;            // the last look reported the whole picture
    std::uint64_t drawn_ = 0;      // clips drawn so far in this look
    std::uint64_t firstChange_ = 0;  // place of the first change in drawing order
    const Clip* firstChanged_ = nullptr;
    bool changeAwaitsClip_ = false;  // the next clip drawn is firstChanged_
    std::uint64_t lastChange_ = 0;   // place of the last change in drawing order
    const Clip* lastChanged_ = nullptr;
};

}  // namespace rt

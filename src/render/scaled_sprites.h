#pragma once
// Pictures drawn scaled but not turned (the snow's flakes at the output's
// scale, a background stretched over the window) are scaled once, sampled
// between their pixels, and kept trimmed to the pixels they cover; every
// later picture copies the kept sprite. A new output scale makes new
// sprites; one not drawn for a while is dropped.

#include <cstdint>
#include <map>
#include <tuple>

#include "runtime/bitmap.h"

namespace render {

struct Sprite {
    rt::Bitmap pixels;
    int left = 0, top = 0;  // where its corner lies from the scaled picture's
};

class ScaledSprites {
public:
    // `bitmap` scaled by `scaleX` and `scaleY` (both above 0), made now or kept.
    const Sprite& of(const rt::Bitmap& bitmap, float scaleX, float scaleY);
    // Ends a picture: sprites not drawn in the last few seconds' pictures go.
    void endFrame();

private:
    using Key = std::tuple<std::uint64_t, float, float>;
    struct Kept {
        Sprite sprite;
        std::uint64_t version = 0;
        int idleFrames = 0;
    };
    std::map<Key, Kept> kept_;
};

}  // namespace render

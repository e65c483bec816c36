#pragma once
// Pictures drawn scaled but not turned (the snow's flakes at the output's
// scale, a background stretched over the window) are scaled once, sampled
// between their pixels, and kept trimmed to the pixels they cover; every
// later picture copies the kept sprite. A new output scale makes new
// sprites; one not drawn for a while is dropped. Pictures drawn unscaled
// are not copied: only the rectangle around their pixels that show is kept.

#include <cstdint>
#include <map>
#include <tuple>

#include "render/pixels.h"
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
    // The rectangle of `bitmap` around its pixels that show (not transparent).
    const PixelRect& shownPart(const rt::Bitmap& bitmap);
    // Ends a picture: sprites not drawn in the last few seconds' pictures go.
    void endFrame();

private:
    using Key = std::tuple<std::uint64_t, float, float>;
    template <class T> struct Kept {
        T made;
        std::uint64_t version = 0;
        int idleFrames = 0;
    };
    // What is kept for `bitmap` under `key`, `make` of it now when new or outdated.
    template <class T, class K, class Make>
    static const T& keptFor(std::map<K, Kept<T>>& kept, const K& key, const rt::Bitmap& bitmap, Make make);
    template <class K, class T> static void dropIdle(std::map<K, Kept<T>>& kept);

    std::map<Key, Kept<Sprite>> sprites_;
    std::map<std::uint64_t, Kept<PixelRect>> shownParts_;
};

}  // namespace render

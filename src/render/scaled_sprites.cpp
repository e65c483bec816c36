/*
 * Both lookups go through keptFor, which hands back the stored result, or makes it when the key is
 * new or the bitmap's version has changed. A sprite's key joins the bitmap's identity with both
 * scales, so one picture at two scales has two entries. A lookup zeroes its entry's idle count and
 * endFrame raises the counts, so endFrame must run once per picture. The references returned point
 * into the maps: they end when endFrame drops the entry.
 */
#include "render/scaled_sprites.h"

#include <algorithm>
#include <iterator>

#include "runtime/bitmap_drawing.h"

namespace render {

namespace {

// About three seconds of pictures at the game's rate.
constexpr int kIdleFramesKept = 90;

// The rectangle around the pixels that show; empty when none does.
PixelRect shownPartOf(const rt::Bitmap& picture) {
    // The bounds start inside out, so a picture with nothing to show still has left >= right after
    // the loops. Right and bottom are exclusive: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
    int left = picture.width(), right = 0, top = picture.height(), bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (!row[x]) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    return {left, top, right - left, bottom - top};
}

// The scaled picture cut down to the rectangle around its pixels that show.
Sprite trimmed(const rt::Bitmap& scaled) {
    const PixelRect shown = shownPartOf(scaled);
    if (shown.empty()) return {};
    Sprite sprite{rt::Bitmap(shown.w, shown.h), shown.x, shown.y};
    for (int y = 0; y < shown.h; ++y)
        std::copy_n(scaled.row(shown.y + y) + shown.x, shown.w, sprite.pixels.row(y));
    return sprite;
}

}  // namespace

template <class T, class K, class Make>
const T& ScaledSprites::keptFor(std::map<K, Kept<T>>& kept, const K& key, const rt::Bitmap& bitmap, Make make) {
    auto [it, added] = kept.try_emplace(key);
    Kept<T>& entry = it->second;
    entry.idleFrames = 0;
    // A new entry's version is 0, which could equal the bitmap's own, so `added` is tested as
    // well.
    if (added || entry.version != bitmap.version()) {
        entry.made = make();
        entry.version = bitmap.version();
    }
    return entry.made;
}

template <class K, class T> void ScaledSprites::dropIdle(std::map<K, Kept<T>>& kept) {
    // The count is raised before the test, so an entry goes at the 91st endFrame in a row without
    // a lookup. erase returns the next entry, which is why the loop header has no step.
    for (auto it = kept.begin(); it != kept.end();)
        it = ++it->second.idleFrames > kIdleFramesKept ? kept.erase(it) : std::next(it);
}

const Sprite& ScaledSprites::of(const rt::Bitmap& bitmap, float scaleX, float scaleY) {
    return keptFor(sprites_, Key{bitmap.identity(), scaleX, scaleY}, bitmap,
                   [&] { return trimmed(rt::scaledBitmap(bitmap, scaleX, scaleY)); });
}

const PixelRect& ScaledSprites::shownPart(const rt::Bitmap& bitmap) {
    return keptFor(shownParts_, bitmap.identity(), bitmap, [&] { return shownPartOf(bitmap); });
}

void ScaledSprites::endFrame() {
    dropIdle(sprites_);
    dropIdle(shownParts_);
}

}  // namespace render

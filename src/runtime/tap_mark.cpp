#include "runtime/tap_mark.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/hit_test.h"

namespace rt {

namespace {

// Pixels of the picture per stage pixel: sharp when the window is larger than the stage.
constexpr float kDetail = 2;

// How much of the pixel at `distance` from the centre lies within `half` of `middle`.
float bandCover(float distance, float middle, float half) {
    return std::clamp(half + 0.5f - std::fabs(distance - middle), 0.f, 1.f);
}

}  // namespace

BitmapPtr ringPicture(const RingLook& look) {
    const float radius = look.radius * kDetail, half = look.width * kDetail / 2, edge = half + kDetail;
    const int size = static_cast<int>(std::ceil(2 * (radius + edge))) + 2;
    auto picture = std::make_shared<Bitmap>(size, size);
    const float centre = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float distance = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            float ring = std::max(bandCover(distance, radius, half), bandCover(distance, 0, radius) * look.fill / look.alpha);
            float shade = bandCover(distance, radius, edge) * 0.35f;
            float alpha = ring * look.alpha + (1 - ring * look.alpha) * shade;
            if (alpha <= 0) continue;
            // The ring's colour over the dark edge, in the proportion each covers.
            float lit = ring * look.alpha / alpha;
            auto mix = [lit](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(c * lit)); };
            picture->set(x, y, premultiplied(mix(look.color.r), mix(look.color.g), mix(look.color.b), alpha));
        }
    return picture;
}

Clip* addTapMark(Clip& owner, Point at, const BitmapPtr& ring, const std::string& name) {
    Matrix toStage = stageMatrix(owner);
    if (!toStage.invertible()) return nullptr;
    auto mark = std::make_shared<Clip>(ClipInit{&owner.stage(), nullptr, name});
    mark->mouseEnabled = false;
    mark->mouseChildren = false;
    mark->tabEnabled = false;
    Point local = toStage.inverse().apply(at);
    mark->x = local.x;
    mark->y = local.y;
    mark->scaleX = mark->scaleY = 1 / (toStage.scale() * kDetail);
    const float half = static_cast<float>(ring->width()) / 2;
    mark->bitmaps.push_back({ring, -half, -half, true});
    return owner.addChild(std::move(mark));
}

}  // namespace rt

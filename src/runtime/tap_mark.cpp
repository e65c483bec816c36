#include "runtime/tap_mark.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/hit_test.h"

namespace rt {

namespace {

// Pixels of the picture per stage pixel: sharp when the window is larger than the stage.
constexpr float kDetail = 2;

// How dark the soft edge round the ring is, at most.
constexpr float kEdgeShade = 0.35f;

// How much of the pixel at `distance` from the centre lies within `half` of `middle`.
float bandCover(float distance, float middle, float half) {
    return std::clamp(half + 0.5f - std::fabs(distance - middle), 0.f, 1.f);
}

// One pixel of the ring `distance` picture pixels from its centre: the
// ring's colour (or the fainter fill inside it) over the dark edge.
std::uint32_t ringPixel(const RingLook& look, float distance) {
    const float radius = look.radius * kDetail, half = look.width * kDetail / 2;
    float ring = std::max(bandCover(distance, radius, half) * look.alpha, bandCover(distance, 0, radius) * look.fill);
    float shade = bandCover(distance, radius, half + kDetail) * kEdgeShade;
    float alpha = ring + (1 - ring) * shade;
    if (alpha <= 0) return 0;
    float lit = ring / alpha;
    auto mix = [lit](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(c * lit)); };
    return premultiplied(mix(look.color.r), mix(look.color.g), mix(look.color.b), alpha);
}

}  // namespace

BitmapPtr ringPicture(const RingLook& look) {
    const float reach = (look.radius + look.width / 2 + 1) * kDetail;
    const int size = static_cast<int>(std::ceil(2 * reach)) + 2;
    auto picture = std::make_shared<Bitmap>(size, size);
    const float centre = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture->set(x, y, ringPixel(look, std::hypot(static_cast<float>(x) + 0.5f - centre,
                                                           static_cast<float>(y) + 0.5f - centre)));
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

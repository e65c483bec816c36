#include "render/stage_renderer.h"

#include <algorithm>
#include <cmath>

#include "render/bitmap_painter.h"
#include "render/mesh_emit.h"
#include "render/rect_fill.h"
#include "render/tile_runs.h"
#include "render/triangle_fill.h"
#include "runtime/hit_test.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;
// The side of the tiles the changed pixels reach the screen in.
constexpr int kShownTile = 8;
// One in this many pixels of the picture changing makes a backdrop worth keeping.
constexpr long kShareChangedToKeepBackdrop = 5;
// Pictures running whose first change lies beyond the backdrop before it is made again there.
constexpr int kLaterFirstRunsToMoveOn = 8;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

rt::Matrix shifted(const rt::Matrix& m, float dx, float dy) {
    rt::Matrix out = m;
    out.tx += dx;
    out.ty += dy;
    return out;
}

// Detail levels step by a factor of sqrt 2 in drawn size.
int detailLevel(float scale) {
    return std::clamp(static_cast<int>(std::lround(2 * std::log2(std::max(scale, 1e-3f)))), -12, 12);
}

float detailOf(int level) { return std::exp2(static_cast<float>(level) / 2); }

// Screen pixels per unit of the clip's parent, across and down: filter sizes
// are given there and do not grow with the clip's own scale.
std::pair<float, float> parentScale(const rt::Clip& clip, const rt::Matrix& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b) / std::max(std::fabs(clip.scaleX), 1e-3f),
            std::sqrt(m.c * m.c + m.d * m.d) / std::max(std::fabs(clip.scaleY), 1e-3f)};
}

rt::Color textColor(const rt::Shape& s) { return s.fill ? *s.fill : rt::Color{0, 0, 0, 255}; }

}  // namespace

StageRenderer::StageRenderer(Pixels& output, TextPainter& text, Edges edges)
    : output_(output), filling_(&output), text_(text), edges_(edges), view_(output.width(), output.height()) {
    batch_.fillInto(output);
}

// What was kept may no longer be what the stage shows.
void StageRenderer::draw(const rt::Stage& stage) {
    backdrop_.drop();
    above_.drop();
    moving_.clear();
    begin();
    drawWhole(stage);
    finish();
}

// The stage fitted into the output between dark bars; nothing drawn on the bars.
void StageRenderer::drawWhole(const rt::Stage& stage) {
    const PixelRect& picture = view_.picture();
    const PixelRect bars[] = {{0, 0, output_.width(), picture.y},
                              {0, picture.y + picture.h, output_.width(), output_.height() - picture.y - picture.h},
                              {0, picture.y, picture.x, picture.h},
                              {picture.x + picture.w, picture.y, output_.width() - picture.x - picture.w, picture.h}};
    for (const PixelRect& bar : bars) output_.fill(bar, kBarPixel);
    output_.setClip(picture);
    output_.fill(picture, kWhite);
    drawClip(stage.root(), stretch_, {});
    batch_.flush();
    output_.clearClip();
}

std::vector<PixelRect> StageRenderer::drawRegions(const rt::Stage& stage, const std::vector<rt::Box>& regions,
                                                  const rt::PictureWatch& watch) {
    begin();
    if (const rt::Clip* under = backdropToKeep(regions, watch)) {
        keepBefore_ = under;
        drawWhole(stage);
        keepBefore_ = nullptr;
        finish();
        return {output_.whole()};
    }
    bool fresh = false;
    if (backdrop_.before() && aboveToKeep(stage, watch, fresh)) {
        std::vector<PixelRect> drawn = drawMoving(stage, watch, fresh);
        finish();
        return drawn;
    }
    std::vector<PixelRect> drawn;
    watch_ = &watch;
    if (const rt::Clip* kept = backdrop_.before()) span_ = spanFrom(watch, *kept, UINT64_MAX, backdrop_.path());
    for (const rt::Box& region : regions) {
        PixelRect rect = outputRect(region).meet(view_.picture());
        if (rect.empty()) continue;
        drawn.push_back(rect);
        // What lies in the rectangle on the stage, with its edge pixels whole.
        region_ = rt::Box{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.x + rect.w),
                          static_cast<float>(rect.y + rect.h)}
                      .transformed(stretch_.inverse());
        output_.setClip(rect);
        if (span_) backdrop_.restore(output_, rect);
        else output_.fill(rect, kWhite);
        drawClip(stage.root(), stretch_, {});
        batch_.flush();
    }
    span_.reset();
    watch_ = nullptr;
    output_.clearClip();
    finish();
    return drawn;
}

void StageRenderer::begin() {
    view_ = Viewport(output_.width(), output_.height());
    stretch_ = view_.stageToWindow();
}

void StageRenderer::finish() {
    batch_.flush();
    text_.endFrame();
    bitmaps_.endFrame();
}

// Worth it when a fifth of the picture or more changes (the snow; the exit
// door sliding open over its close-up), from the same clip on as at the
// last picture; kept while nothing drawn before its clip changes, and made
// again further on when a clip drawn later has been the first to change
// for a while (a background that faded in, then stays).
const rt::Clip* StageRenderer::backdropToKeep(const std::vector<rt::Box>& regions, const rt::PictureWatch& watch) {
    const rt::Clip* first = watch.firstChanged();
    const rt::Clip* kept = backdrop_.before();
    const bool still = kept && watch.unchangedBefore(*kept);
    laterFirstRuns_ = still && first && first != kept ? laterFirstRuns_ + 1 : 0;
    if (!still || laterFirstRuns_ >= kLaterFirstRunsToMoveOn) {
        backdrop_.drop();
        above_.drop();
        laterFirstRuns_ = 0;
    }
    const rt::Clip* candidate = std::exchange(backdropCandidate_, nullptr);
    if (backdrop_.before() || !first || !Backdrop::canKeepBefore(*first)) return nullptr;
    long changed = 0;
    for (const rt::Box& region : regions) {
        PixelRect r = outputRect(region);
        if (!r.empty()) changed += static_cast<long>(r.w) * r.h;
    }
    if (kShareChangedToKeepBackdrop * changed < static_cast<long>(output_.width()) * output_.height()) return nullptr;
    if (first == candidate) return first;
    backdropCandidate_ = first;
    return nullptr;
}

void StageRenderer::keepBackdrop(const rt::Clip& clip) {
    keepBefore_ = nullptr;
    batch_.flush();
    backdrop_.keep(output_, clip);
}

StageRenderer::Span StageRenderer::spanFrom(const rt::PictureWatch& watch, const rt::Clip& first, std::uint64_t to,
                                            std::vector<const rt::Clip*> around) const {
    return {&watch, watch.placeOf(first).value_or(UINT64_MAX), to, std::move(around)};
}

StageRenderer::InSpan StageRenderer::inSpan(const rt::Clip& clip) const {
    const std::optional<std::uint64_t> place = span_->watch->placeOf(clip);
    if (!place || *place > span_->to) return InSpan::Outside;
    if (*place >= span_->from) return InSpan::Inside;
    const std::vector<const rt::Clip*>& around = span_->around;
    return std::find(around.begin(), around.end(), &clip) == around.end() ? InSpan::Outside : InSpan::Around;
}

// A clip around the span: its children are drawn, not the clip itself.
void StageRenderer::walkThrough(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited) {
    rt::Matrix m = parent * rt::localMatrix(clip);
    Paint paint = inherited.times(clip.alpha);
    for (const auto& child : clip.children()) drawClip(*child, m, paint);
}

namespace {

bool drawnOnceWithAllAround(const rt::Clip& clip) {
    for (const rt::Clip* c = &clip; c; c = c->parent())
        if (!drawnOnce(*c)) return false;
    return true;
}

std::vector<const rt::Clip*> pathTo(const rt::Clip& clip) {
    std::vector<const rt::Clip*> path;
    for (const rt::Clip* c = &clip; c; c = c->parent()) path.push_back(c);
    return path;
}

// Each place and the one before it, as one rectangle where they meet (the
// same flake a few pixels on).
std::vector<PixelRect> placesBeforeAndNow(const std::vector<PixelRect>& before, const std::vector<PixelRect>& now) {
    std::vector<PixelRect> places;
    const bool paired = before.size() == now.size();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (paired && !before[i].meet(now[i]).empty()) {
            places.push_back(before[i].join(now[i]));
            continue;
        }
        places.push_back(now[i]);
        if (paired) places.push_back(before[i]);
    }
    if (!paired) places.insert(places.end(), before.begin(), before.end());
    std::erase_if(places, [](const PixelRect& r) { return r.empty(); });
    return places;
}

long areaOf(const std::vector<PixelRect>& rects) {
    long area = 0;
    for (const PixelRect& r : rects) area += static_cast<long>(r.w) * r.h;
    return area;
}

}  // namespace

// What lies above is kept after the later of the last clips to change at
// this picture and the last (the snow's deeper layers move every other
// tick), while nothing drawn after that clip changes; a new clip makes it
// again.
const rt::Clip* StageRenderer::aboveToKeep(const rt::Stage& stage, const rt::PictureWatch& watch, bool& fresh) {
    const rt::Clip* last = watch.lastChanged();
    std::shared_ptr<const rt::Clip> before = lastChanged_.lock();
    lastChanged_ = last ? last->weak_from_this() : std::weak_ptr<const rt::Clip>();
    std::optional<std::uint64_t> lastPlace = last ? watch.placeOf(*last) : std::nullopt;
    std::optional<std::uint64_t> beforePlace = before ? watch.placeOf(*before) : std::nullopt;
    const rt::Clip* after = beforePlace && (!lastPlace || *beforePlace > *lastPlace) ? before.get() : last;
    const rt::Clip* kept = above_.after();
    if (kept && kept == after && watch.unchangedAfter(*kept)) return kept;
    above_.drop();
    moving_.clear();
    const std::optional<std::uint64_t> place = after ? watch.placeOf(*after) : std::nullopt;
    if (!place || *place < watch.placeOf(*backdrop_.before()).value_or(UINT64_MAX) || !watch.unchangedAfter(*after) ||
        !drawnOnceWithAllAround(*after))
        return nullptr;
    keepAbove(stage, watch, *after);
    fresh = true;
    return after;
}

void StageRenderer::keepAbove(const rt::Stage& stage, const rt::PictureWatch& watch, const rt::Clip& after) {
    const PixelRect& picture = view_.picture();
    Pixels overBlack(output_.width(), output_.height()), overWhite(output_.width(), output_.height());
    Span above = spanFrom(watch, after, UINT64_MAX, pathTo(after));
    ++above.from;  // the clip itself lies below
    for (auto [base, colour] : {std::pair{&overBlack, AboveLayer::kBlack}, std::pair{&overWhite, AboveLayer::kWhite}}) {
        base->fill(picture, colour);
        filling_ = base;
        batch_.fillInto(*base);
        drawSpan(stage, above, picture);
    }
    filling_ = &output_;
    batch_.fillInto(output_);
    above_.keep(overBlack, overWhite, picture, after);
}

// The changed pixels reach the screen as a few rectangles around them.
std::vector<PixelRect> StageRenderer::drawMoving(const rt::Stage& stage, const rt::PictureWatch& watch, bool fresh) {
    const PixelRect& picture = view_.picture();
    const TileGrid shownTiles{picture, kShownTile};
    const rt::Clip& top = *above_.after();
    Span moving = spanFrom(watch, *backdrop_.before(), watch.placeOf(top).value_or(0), backdrop_.path());
    std::vector<PixelRect> reach;
    span_ = moving;
    gatherSpanReach(stage.root(), stretch_, reach);
    span_.reset();
    std::vector<PixelRect> dirty = placesBeforeAndNow(moving_, reach);
    moving_ = std::move(reach);
    const bool whole = fresh || areaOf(dirty) > static_cast<long>(picture.w) * picture.h;
    if (whole) dirty = {picture};
    std::vector<PixelRect> blending = whole ? std::vector<PixelRect>{} : above_.blendingMeeting(dirty);
    dirty.insert(dirty.end(), blending.begin(), blending.end());
    for (const PixelRect& rect : dirty) backdrop_.restore(output_, rect);
    drawSpan(stage, std::move(moving), picture);
    Span above = spanFrom(watch, top, UINT64_MAX, pathTo(top));
    ++above.from;
    if (whole) {
        drawSpan(stage, std::move(above), picture);
        return dirty;
    }
    for (const PixelRect& rect : dirty) above_.cover(output_, rect);
    std::vector<std::uint8_t> shown(static_cast<std::size_t>(shownTiles.across()) * shownTiles.down(), 0);
    for (const PixelRect& rect : dirty) markTiles(shown, shownTiles, rect);
    if (!blending.empty()) drawSpanAtPlaces(stage, std::move(above), std::move(blending), watch);
    return tileRuns(shown, shownTiles);
}

void StageRenderer::drawSpan(const rt::Stage& stage, Span span, const PixelRect& within) {
    span_ = std::move(span);
    filling_->setClip(within);
    drawClip(stage.root(), stretch_, {});
    batch_.flush();
    filling_->clearClip();
    span_.reset();
}

void StageRenderer::drawSpanAtPlaces(const rt::Stage& stage, Span span, std::vector<PixelRect> places,
                                     const rt::PictureWatch& watch) {
    watch_ = &watch;
    places_ = std::move(places);
    drawSpan(stage, std::move(span), view_.picture());
    places_.reset();
    watch_ = nullptr;
}

void StageRenderer::gatherSpanReach(const rt::Clip& clip, const rt::Matrix& parent, std::vector<PixelRect>& out) {
    const InSpan in = inSpan(clip);
    if (in == InSpan::Outside || !clip.visible || clip.alpha <= 0) return;
    const rt::Matrix m = parent * rt::localMatrix(clip);
    if (in == InSpan::Inside && !drawnOnce(clip)) {  // copies spread around it: all it draws, with its children
        if (const rt::Box* all = span_->watch->drawnBounds(clip)) out.push_back(outputRect(*all).meet(view_.picture()));
        return;
    }
    if (in == InSpan::Inside) {
        if (clip.symbol() || clip.textDef()) {
            if (const rt::Box* own = span_->watch->ownBounds(clip)) out.push_back(outputRect(*own).meet(view_.picture()));
        } else {
            for (const rt::PlacedBitmap& placed : clip.bitmaps)
                out.push_back(bitmaps_.reach(placed, m).meet(view_.picture()));
        }
    }
    for (const auto& child : clip.children()) gatherSpanReach(*child, m, out);
}

// Whole output pixels around a region of the stage.
PixelRect StageRenderer::outputRect(const rt::Box& region) const {
    rt::Box px = region.transformed(stretch_);
    int left = std::max(0, static_cast<int>(std::floor(px.left))), top = std::max(0, static_cast<int>(std::floor(px.top)));
    int right = std::min(output_.width(), static_cast<int>(std::ceil(px.right)));
    int bottom = std::min(output_.height(), static_cast<int>(std::ceil(px.bottom)));
    return {left, top, right - left, bottom - top};
}

bool StageRenderer::outsideRegion(const rt::Clip& clip) const {
    if (!watch_ || places_) return false;
    const rt::Box* drawn = watch_->drawnBounds(clip);
    if (!drawn) return true;
    return drawn->right < region_.left || drawn->left > region_.right || drawn->bottom < region_.top ||
           drawn->top > region_.bottom;
}

void StageRenderer::drawClip(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited) {
    if (&clip == keepBefore_) keepBackdrop(clip);
    if (span_) {
        const InSpan in = inSpan(clip);
        if (in == InSpan::Outside) return;
        if (in == InSpan::Around) return walkThrough(clip, parent, inherited);
    }
    if (!clip.visible || clip.alpha <= 0 || inherited.alpha <= 0 || outsideRegion(clip)) return;
    if (places_) return drawAtItsPlaces(clip, parent, inherited);
    drawVisible(clip, parent, inherited);
}

// Drawn at many places, a clip is drawn at those it reaches.
void StageRenderer::drawAtItsPlaces(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited) {
    const rt::Box* drawn = watch_->drawnBounds(clip);
    if (!drawn) return;
    std::vector<PixelRect> reached = placesMeeting(outputRect(*drawn));
    if (reached.empty()) return;
    std::vector<PixelRect> outer = std::exchange(*places_, std::move(reached));
    drawVisible(clip, parent, inherited);
    *places_ = std::move(outer);
}

std::vector<PixelRect> StageRenderer::placesMeeting(const PixelRect& reach) const {
    std::vector<PixelRect> met;
    for (const PixelRect& place : *places_)
        if (!place.meet(reach).empty()) met.push_back(place);
    return met;
}

void StageRenderer::drawVisible(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited) {
    rt::Matrix m = parent * rt::localMatrix(clip);
    Paint paint = inherited.times(clip.alpha);
    const rt::Filter* blur = nullptr;
    for (const rt::Filter& f : clip.filters) {
        if (f.kind == rt::Filter::Kind::Glow) drawGlow(clip, f, m, paint);
        else blur = &f;
    }
    if (blur) drawBlurred(clip, *blur, m, paint);
    else drawContent(clip, m, paint);
    if (clip.brightness > 0) drawContent(clip, m, paint.tinted({255, 255, 255, 255}, std::min(clip.brightness, 1.f)));
}

void StageRenderer::drawContent(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint) {
    drawOwn(clip, m, paint);
    for (const auto& child : clip.children()) drawClip(*child, m, paint);
}

void StageRenderer::drawOwn(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint) {
    if (const rt::TextFieldDef* f = clip.textDef()) {
        const TextBlock block{clip.text, f->x, f->y, f->w, f->h, f->fontSize, f->bold, f->align, f->color};
        atPlaces(output_.whole(), [&] { drawText(block, m, paint); });
        return;
    }
    if (clip.symbol() && !drawKeptShapes(clip, m, paint)) drawShapes(clip, m, paint);
    // A tinted pass (glow, flash) draws shapes in one colour; pictures keep theirs and stay out of it.
    if (clip.bitmaps.empty() || paint.tint) return;
    batch_.flush();  // keep the order: the shapes lie below the bitmaps
    for (const rt::PlacedBitmap& placed : clip.bitmaps) {
        auto draw = [&] { bitmaps_.draw(placed, m, paint.alpha, *filling_); };
        if (places_) atPlaces(bitmaps_.reach(placed, m), draw);
        else draw();
    }
}

// Drawing at many places, `draw` runs at each that `reach` meets, narrowed to it.
template <class Draw>
void StageRenderer::atPlaces(const PixelRect& reach, Draw&& draw) {
    if (!places_) return draw();
    const PixelRect within = filling_->clip();
    for (const PixelRect& place : *places_) {
        if (place.meet(reach).empty()) continue;
        filling_->setClip(place.meet(within));
        draw();
    }
    filling_->setClip(within);
}

void StageRenderer::drawShapes(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint) {
    float scale = m.scale();
    for (const rt::Shape& s : clip.symbol()->shapes) {
        if (!s.frames.contains(clip.currentFrame())) continue;
        if (s.kind == rt::ShapeKind::Text) {
            const TextBlock block{s.text, s.x, s.y, s.w, s.h, s.fontSize, s.bold, s.align, textColor(s)};
            atPlaces(output_.whole(), [&] { drawText(block, m, paint.times(s.alpha)); });
            continue;
        }
        const Mesh& mesh = meshOf(s, scale);
        if (outsideClip(mesh, m)) continue;
        if (isUprightRect(s, m)) {
            drawUprightRect(s, mesh, m, paint);
        } else {
            emitMesh(edges_, mesh, m, paint, batch_);
            if (places_) flushAt(reachOf(mesh, m));  // a mesh at a time, each at the places it reaches
        }
    }
}

// Fills the triangles gathered: within the clip, or at each place `reach` meets.
void StageRenderer::flushAt(const PixelRect& reach) {
    if (!places_) return batch_.flush();
    std::vector<PixelRect> met = placesMeeting(reach);
    for (PixelRect& place : met) place = place.meet(filling_->clip());
    batch_.flushAt(met);
}

// Feathered edges and rounding reach this many pixels past a mesh's reach.
constexpr float kFeatherReach = 4;

PixelRect StageRenderer::reachOf(const Mesh& mesh, const rt::Matrix& m) const {
    const rt::Box px = mesh.reach.transformed(m);
    const int left = static_cast<int>(std::floor(px.left - kFeatherReach));
    const int top = static_cast<int>(std::floor(px.top - kFeatherReach));
    return {left, top, static_cast<int>(std::ceil(px.right + kFeatherReach)) - left,
            static_cast<int>(std::ceil(px.bottom + kFeatherReach)) - top};
}

bool StageRenderer::outsideClip(const Mesh& mesh, const rt::Matrix& m) const {
    const rt::Box px = mesh.reach.transformed(m);
    const PixelRect& clip = filling_->clip();
    return px.empty() || px.right + kFeatherReach < static_cast<float>(clip.x) ||
           px.left - kFeatherReach > static_cast<float>(clip.x + clip.w) ||
           px.bottom + kFeatherReach < static_cast<float>(clip.y) ||
           px.top - kFeatherReach > static_cast<float>(clip.y + clip.h);
}

bool StageRenderer::drawKeptShapes(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint) {
    if (paint.tint || paint.alpha < 1) return false;
    const rt::Symbol& symbol = *clip.symbol();
    const LayerCache::Kept* kept = layers_.find(symbol, clip.currentFrame(), m);
    if (!kept) {
        auto area = cachedLayerArea(symbol, clip.currentFrame(), m);
        if (!area) return false;
        LayerCache::Kept& added = layers_.add(symbol, clip.currentFrame(), m, *area);
        fillLayer(added.pixels, *area, clip, m);
        kept = &added;
    }
    batch_.flush();  // keep the order
    atPlaces(kept->area, [&] { filling_->copy(kept->pixels, kept->area.x, kept->area.y); });
    return true;
}

// The shapes drawn as they would be on screen, moved so the area's corner is
// the layer's.
void StageRenderer::fillLayer(Pixels& layer, const PixelRect& area, const rt::Clip& clip, const rt::Matrix& m) {
    batch_.flush();
    Pixels* screen = filling_;
    filling_ = &layer;
    batch_.fillInto(layer);
    drawShapes(clip, shifted(m, static_cast<float>(-area.x), static_cast<float>(-area.y)), {});
    batch_.flush();
    filling_ = screen;
    batch_.fillInto(*screen);
}

void StageRenderer::drawUprightRect(const rt::Shape& s, const Mesh& mesh, const rt::Matrix& m, const Paint& paint) {
    const PixelRect reach = reachOf(mesh, m);
    emitBelow(mesh, m, paint, batch_);
    flushAt(reach);  // keep the order
    atPlaces(reach, [&] { fillUprightRect(*filling_, s, m, paint); });
    emitAbove(edges_, mesh, m, paint, batch_);
    if (places_) flushAt(reach);
}

void StageRenderer::drawText(const TextBlock& block, const rt::Matrix& m, const Paint& paint) {
    batch_.flush();  // keep the order: what was gathered lies below the text
    text_.draw(block, m, paint, *filling_);
}

// A soft outline: the clip drawn in the glow colour, faint, at rings of
// offsets around its place, below the clip itself.
void StageRenderer::drawGlow(const rt::Clip& clip, const rt::Filter& glow, const rt::Matrix& m, const Paint& paint) {
    float pass = std::min(1.f, 0.15f * std::max(glow.strength, 0.f));
    Paint faint = paint.tinted(glow.color, pass);
    auto [sx, sy] = parentScale(clip, m);
    for (float ring : {0.35f, 0.7f}) {
        for (int k = 0; k < 8; ++k) {
            float a = kPi / 4 * static_cast<float>(k);
            rt::Matrix at = shifted(m, std::cos(a) * glow.blurX * ring * sx, std::sin(a) * glow.blurY * ring * sy);
            drawContent(clip, at, faint);
        }
    }
}

// Soft edges: faint copies in the clip's own colours around its place, then
// the clip itself on top.
void StageRenderer::drawBlurred(const rt::Clip& clip, const rt::Filter& blur, const rt::Matrix& m, const Paint& paint) {
    auto [sx, sy] = parentScale(clip, m);
    Paint faint = paint.times(0.35f);
    for (int k = 0; k < 8; ++k) {
        float a = kPi / 4 * static_cast<float>(k);
        drawContent(clip, shifted(m, std::cos(a) * blur.blurX * 0.35f * sx, std::sin(a) * blur.blurY * 0.35f * sy), faint);
    }
    drawContent(clip, m, paint);
}

const Mesh& StageRenderer::meshOf(const rt::Shape& shape, float scale) {
    int level = detailLevel(scale);
    auto [it, added] = meshes_.try_emplace({&shape, level});
    if (added) it->second = buildMesh(shape, detailOf(level));
    return it->second;
}

}  // namespace render

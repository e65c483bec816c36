#pragma once
// Draws the display tree into pixels: the window's picture, or a
// screenshot's. The stage is stretched to the whole output.

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "render/above_layer.h"
#include "render/backdrop.h"
#include "render/bitmap_painter.h"
#include "render/draw_list.h"
#include "render/layer_cache.h"
#include "render/mesh.h"
#include "render/mesh_emit.h"
#include "render/paint.h"
#include "render/pixels.h"
#include "render/text_painter.h"
#include "runtime/clip.h"
#include "runtime/filter.h"
#include "runtime/geometry.h"
#include "runtime/picture_watch.h"
#include "runtime/stage.h"
#include "render/viewport.h"

namespace render {

class StageRenderer {
public:
    // Draws into `output` (kept by the caller), its text through `text`.
    StageRenderer(Pixels& output, TextPainter& text, Edges edges);

    // Draws the whole stage, fitted into the output and centred between
    // dark bars as the viewport of the output's size places it; forgets
    // what was kept under and above a moving layer.
    void draw(const rt::Stage& stage);
    // Draws again only the given regions of the stage over what was drawn
    // before, as a whole redraw would draw them; clips `watch` saw outside a
    // region are passed by. Returns the regions as rectangles of the output,
    // within the picture.
    // When most of the picture changes and the same clip was the first to
    // change twice running (a layer moving over a still screen), the
    // picture under that clip is kept as a backdrop, and later regions start
    // from it while nothing under it changes. Over a backdrop, what lies
    // above the moving layer is kept too while it stays still: a picture
    // then touches only the places of what moves, before and now (and
    // ignores `regions`).
    std::vector<PixelRect> drawRegions(const rt::Stage& stage, const std::vector<rt::Box>& regions,
                                       const rt::PictureWatch& watch);

    // A backdrop is kept, and regions are drawn over it.
    bool drawsOverBackdrop() const { return backdrop_.before() != nullptr; }
    // What lies above the moving layer is kept too.
    bool keepsAbove() const { return above_.after() != nullptr; }

private:
    // Which mesh of a shape suits drawing at a given size: shapes are cut
    // finer when drawn larger.
    using MeshKey = std::pair<const rt::Shape*, int>;

    // The clips drawn in part of the drawing order, as the last look placed
    // them: from `from` to `to`, and walked through on the way to them, the
    // clips around the first of them (`around`).
    struct Span {
        const rt::PictureWatch* watch;
        std::uint64_t from, to;
        std::vector<const rt::Clip*> around;
    };
    enum class InSpan { Outside, Around, Inside };

    void begin();
    void finish();
    void drawWhole(const rt::Stage& stage);
    // The clip to keep a backdrop before, when this picture should keep one.
    const rt::Clip* backdropToKeep(const std::vector<rt::Box>& regions, const rt::PictureWatch& watch);
    void keepBackdrop(const rt::Clip& clip);
    // While a kept backdrop stands for all drawn before its clip: true when
    // `clip` needs no drawing of its own (it is in the backdrop, or around
    // the kept clip and only walked through to it).
    InSpan inSpan(const rt::Clip& clip) const;
    void walkThrough(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited);
    Span spanFrom(const rt::PictureWatch& watch, const rt::Clip& first, std::uint64_t to,
                  std::vector<const rt::Clip*> around) const;
    // The clip after which what lies above the moving layer is kept for
    // this picture, made now when `fresh`; null when none suits.
    const rt::Clip* aboveToKeep(const rt::Stage& stage, const rt::PictureWatch& watch, bool& fresh);
    void keepAbove(const rt::Stage& stage, const rt::PictureWatch& watch, const rt::Clip& after);
    // A picture over the backdrop and under what is kept above.
    std::vector<PixelRect> drawMoving(const rt::Stage& stage, const rt::PictureWatch& watch, bool fresh);
    // Rectangles around all that the span draws (the moving layer).
    void gatherSpanReach(const rt::Clip& clip, const rt::Matrix& parent, std::vector<PixelRect>& out);
    void drawSpan(const rt::Stage& stage, Span span, const PixelRect& within);
    // Draws the span at each of `places` (apart from each other) in one
    // walk: each clip, shape and picture only at the places it reaches.
    void drawSpanAtPlaces(const rt::Stage& stage, Span span, std::vector<PixelRect> places,
                          const rt::PictureWatch& watch);
    void drawAtItsPlaces(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited);
    std::vector<PixelRect> placesMeeting(const PixelRect& reach) const;
    template <class Draw>
    void atPlaces(const PixelRect& reach, Draw&& draw);
    void flushAt(const PixelRect& reach);
    PixelRect outputRect(const rt::Box& region) const;
    bool outsideRegion(const rt::Clip& clip) const;
    void drawClip(const rt::Clip& clip, const rt::Matrix& parent, const Paint& paint);
    void drawVisible(const rt::Clip& clip, const rt::Matrix& parent, const Paint& paint);
    void drawContent(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    void drawOwn(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    void drawShapes(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    // Whole pixels around what the mesh drawn through `m` touches.
    PixelRect reachOf(const Mesh& mesh, const rt::Matrix& m) const;
    // The mesh drawn through `m` lies wholly outside the drawing's clip.
    bool outsideClip(const Mesh& mesh, const rt::Matrix& m) const;
    // Draws the clip's own shapes from the layer cache; false when they are not kept there.
    bool drawKeptShapes(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    void fillLayer(Pixels& layer, const PixelRect& area, const rt::Clip& clip, const rt::Matrix& m);
    void drawUprightRect(const rt::Shape& shape, const Mesh& mesh, const rt::Matrix& m, const Paint& paint);
    void drawText(const TextBlock& block, const rt::Matrix& m, const Paint& paint);
    void drawGlow(const rt::Clip& clip, const rt::Filter& glow, const rt::Matrix& m, const Paint& paint);
    void drawBlurred(const rt::Clip& clip, const rt::Filter& blur, const rt::Matrix& m, const Paint& paint);
    const Mesh& meshOf(const rt::Shape& shape, float scale);

    Pixels& output_;
    Pixels* filling_;  // the output, or a layer while one is filled
    TextPainter& text_;
    Edges edges_;
    DrawList batch_;
    Viewport view_;                          // where the picture goes in the output
    rt::Matrix stretch_;                     // stage to output
    const rt::PictureWatch* watch_ = nullptr;  // while only a region is drawn
    rt::Box region_;                         // that region, on the stage
    std::map<MeshKey, Mesh> meshes_;
    LayerCache layers_;
    BitmapPainter bitmaps_;
    Backdrop backdrop_;
    const rt::Clip* backdropCandidate_ = nullptr;  // the first clip that changed at the last region drawing
    int laterFirstRuns_ = 0;                       // pictures running whose first change lay beyond the backdrop
    const rt::Clip* keepBefore_ = nullptr;         // during a whole drawing: keep the backdrop on reaching it
    std::optional<Span> span_;                     // only this part of the drawing order is drawn
    std::optional<std::vector<PixelRect>> places_;  // drawing at many places at once: those the clip drawn reaches
    AboveLayer above_;
    std::vector<PixelRect> moving_;                // where the moving layer lay at the last picture over the backdrop
    std::weak_ptr<const rt::Clip> lastChanged_;    // the last clip that changed at the last picture
};

}  // namespace render

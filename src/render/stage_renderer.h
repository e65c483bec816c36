#pragma once
// Draws the display tree into pixels: the window's picture, or a
// screenshot's. The stage is stretched to the whole output.

#include <map>
#include <utility>
#include <vector>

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
    // dark bars as the viewport of the output's size places it.
    void draw(const rt::Stage& stage);
    // Draws again only the given regions of the stage over what was drawn
    // before, as a whole redraw would draw them; clips `watch` saw outside a
    // region are passed by. Returns the regions as rectangles of the output,
    // within the picture.
    // When most of the picture changes and the same clip was the first to
    // change twice running (a layer moving over a still screen), the
    // picture under that clip is kept as a backdrop, and later regions start
    // from it while nothing under it changes.
    std::vector<PixelRect> drawRegions(const rt::Stage& stage, const std::vector<rt::Box>& regions,
                                       const rt::PictureWatch& watch);

    // A backdrop is kept, and regions are drawn over it.
    bool drawsOverBackdrop() const { return backdrop_.before() != nullptr; }

private:
    // Which mesh of a shape suits drawing at a given size: shapes are cut
    // finer when drawn larger.
    using MeshKey = std::pair<const rt::Shape*, int>;

    void begin();
    void finish();
    void drawWhole(const rt::Stage& stage);
    // The clip to keep a backdrop before, when this picture should keep one.
    const rt::Clip* backdropToKeep(const std::vector<rt::Box>& regions, const rt::PictureWatch& watch);
    void keepBackdrop(const rt::Clip& clip);
    // While a kept backdrop stands for all drawn before its clip: true when
    // `clip` needs no drawing of its own (it is in the backdrop, or around
    // the kept clip and only walked through to it).
    bool passedBy(const rt::Clip& clip, const rt::Matrix& parent, const Paint& inherited);
    PixelRect outputRect(const rt::Box& region) const;
    bool outsideRegion(const rt::Clip& clip) const;
    void drawClip(const rt::Clip& clip, const rt::Matrix& parent, const Paint& paint);
    void drawContent(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    void drawOwn(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    void drawShapes(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    // Draws the clip's own shapes from the layer cache; false when they are not kept there.
    bool drawKeptShapes(const rt::Clip& clip, const rt::Matrix& m, const Paint& paint);
    void fillLayer(Pixels& layer, const PixelRect& area, const rt::Clip& clip, const rt::Matrix& m);
    void drawUprightRect(const rt::Shape& shape, float scale, const rt::Matrix& m, const Paint& paint);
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
    const rt::Clip* keepBefore_ = nullptr;         // during a whole drawing: keep the backdrop on reaching it
    bool passing_ = false;                         // drawing passes by what the backdrop holds
};

}  // namespace render

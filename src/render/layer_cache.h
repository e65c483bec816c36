#pragma once
// A clip's own shapes kept as pixels, for drawing in software: a room's
// walls and floor, a close-up's backdrop, are dozens of shapes (with their
// shadows and materials) that do not change while they are shown. The first
// frame fills them into pixels of their own; later frames copy it. Only
// shapes that begin with opaque upright rects (a wall, a floor) are kept,
// when those rects cover the whole rectangle around them; the layer is that
// rectangle, and whatever the other shapes draw beyond it is cut off.

#include <list>
#include <optional>

#include "render/pixels.h"
#include "runtime/art_model.h"
#include "runtime/geometry.h"

namespace render {

// Where a clip's own shapes would be kept: the pixels their backdrop covers.
// Empty when the shapes on `frame` do not qualify.
std::optional<PixelRect> cachedLayerArea(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen);

class LayerCache {
public:
    struct Kept {
        Pixels pixels;
        PixelRect area;  // where they go on the screen
    };
    // The pixels kept for the symbol's frame drawn through `toScreen`, or nullptr.
    const Kept* find(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen);
    // New pixels to fill for them, `area` large; the least recently used
    // layer makes room.
    Kept& add(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen, const PixelRect& area);

private:
    struct Layer {
        const rt::Symbol* symbol;
        int frame;
        rt::Matrix toScreen;
        Kept kept;
    };
    static constexpr std::size_t kLayers = 6;
    std::list<Layer> layers_;  // most recently used first
};

}  // namespace render

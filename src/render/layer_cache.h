#pragma once
// A clip's own shapes kept as pixels, for drawing in software: a room's
// walls and floor, a close-up's backdrop, are dozens of shapes (with their
// shadows and materials) that do not change while they are shown. The first
// frame fills them into a surface of their own; later frames copy it. Only
// shapes that begin with opaque upright rects (a wall, a floor) are kept,
// when those rects cover the whole rectangle around them; the layer is that
// rectangle, and whatever the other shapes draw beyond it is cut off.

#include <SDL.h>

#include <list>
#include <optional>

#include "runtime/art_model.h"
#include "runtime/geometry.h"

namespace render {

// Where a clip's own shapes would be kept: the pixels their backdrop covers.
// Empty when the shapes on `frame` do not qualify.
std::optional<SDL_Rect> cachedLayerArea(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen);

class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    struct Kept {
        SDL_Surface* pixels;
        SDL_Rect area;  // where they go on the screen
    };
    // The pixels kept for the symbol's frame drawn through `toScreen`, or nullptr.
    const Kept* find(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen);
    // A new surface to fill for them, `area` large, in `format`; the least
    // recently used layer makes room. Nullptr when SDL cannot make one.
    SDL_Surface* add(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen, const SDL_Rect& area,
                     Uint32 format);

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

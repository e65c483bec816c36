#pragma once
// What lies above a moving layer (the menu's door, title and buttons over
// the falling snow), kept while it stays still. It is drawn once over
// opaque black and once over opaque white: a pixel the same over both does
// not depend on what lies below and is kept as it is; one unchanged over
// both is left alone; the others (soft edges, text) blend with what lies
// below, and the tiles that hold them are drawn afresh where the layer
// below changes. Composited this way a picture is the very
// picture a whole redraw gives.

#include <memory>
#include <vector>

#include "render/pixels.h"
#include "runtime/clip.h"

namespace render {

class AboveLayer {
public:
    static constexpr int kTile = 8;
    static constexpr std::uint32_t kBlack = 0xFF000000u;
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

    // Kept from the clips drawn after `after`, drawn within `picture` over
    // opaque black and over opaque white.
    void keep(const Pixels& overBlack, const Pixels& overWhite, const PixelRect& picture, const rt::Clip& after);
    void drop();

    // The clip the layer starts after; null when none is kept or it is gone.
    const rt::Clip* after() const;
    // The tiles holding pixels that blend with what lies below that any of
    // `rects` meets, as runs that lie apart from each other.
    std::vector<PixelRect> blendingMeeting(const std::vector<PixelRect>& rects) const;
    // Lays the pixels that hide what lies below over `picture` within `rect`.
    void cover(Pixels& picture, const PixelRect& rect) const;

private:
    std::unique_ptr<Pixels> hiding_;  // 0 where the layer leaves or blends with what lies below
    enum class Hiding : std::uint8_t { None, Some, All };
    // Per tile of kTile: how many of its pixels hide what lies below, and
    // whether any blends with it.
    std::vector<Hiding> hidingTiles_;
    std::vector<std::uint8_t> blendingTiles_;
    PixelRect picture_;
    std::weak_ptr<const rt::Clip> after_;
};

}  // namespace render

#include "render/above_layer.h"

#include <algorithm>

#include "render/tile_runs.h"

namespace render {

void AboveLayer::keep(const Pixels& overBlack, const Pixels& overWhite, const PixelRect& picture, const rt::Clip& after) {
    const TileGrid grid{picture, kTile};
    const int across = grid.across();
    std::vector<std::uint8_t> blending(static_cast<std::size_t>(across) * grid.down(), 0);
    hidingTiles_.assign(blending.size(), 0);
    hiding_ = std::make_unique<Pixels>(overBlack.width(), overBlack.height());
    for (int y = picture.y; y < picture.y + picture.h; ++y) {
        const std::uint32_t* black = overBlack.row(y);
        const std::uint32_t* white = overWhite.row(y);
        std::uint32_t* hiding = hiding_->row(y);
        const std::size_t tileRow = static_cast<std::size_t>((y - picture.y) / kTile) * across;
        for (int x = picture.x; x < picture.x + picture.w; ++x) {
            if (black[x] == white[x]) hiding[x] = black[x], hidingTiles_[tileRow + (x - picture.x) / kTile] = 1;
            else if (black[x] != kBlack || white[x] != kWhite) blending[tileRow + (x - picture.x) / kTile] = 1;
        }
    }
    blending_ = tileRuns(blending, grid);
    picture_ = picture;
    after_ = after.weak_from_this();
}

void AboveLayer::drop() {
    hiding_.reset();
    hidingTiles_.clear();
    blending_.clear();
    after_.reset();
}

const rt::Clip* AboveLayer::after() const {
    auto clip = after_.lock();
    return hiding_ && clip && !clip->discarded() ? clip.get() : nullptr;
}

std::vector<PixelRect> AboveLayer::blendingMeeting(const std::vector<PixelRect>& rects) const {
    std::vector<PixelRect> met;
    for (const PixelRect& run : blending_)
        if (std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return !r.meet(run).empty(); }))
            met.push_back(run);
    return met;
}

// The hiding pixels are opaque: 0 stands for none. Tiles without any are passed by.
void AboveLayer::cover(Pixels& picture, const PixelRect& rect) const {
    const PixelRect inside = rect.meet(picture_).meet(picture.whole());
    const int across = TileGrid{picture_, kTile}.across();
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const std::uint32_t* hiding = hiding_->row(y);
        std::uint32_t* target = picture.row(y);
        const std::uint8_t* tiles = hidingTiles_.data() + static_cast<std::size_t>((y - picture_.y) / kTile) * across;
        for (int x = inside.x; x < inside.x + inside.w;) {
            const int column = (x - picture_.x) / kTile;
            const int end = std::min(inside.x + inside.w, picture_.x + (column + 1) * kTile);
            if (tiles[column])
                for (; x < end; ++x)
                    if (hiding[x]) target[x] = hiding[x];
            x = end;
        }
    }
}

}  // namespace render

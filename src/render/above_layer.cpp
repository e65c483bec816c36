/*
 * Compares a layer's rendering over black with its rendering over white, so that later pictures
 * copy its opaque pixels and draw again only where it blends. keep() sorts the pixels and sums
 * them up per tile; while after() returns a clip, blendingMeeting() names the tiles to draw again
 * and cover() lays the opaque pixels. Both read what keep() stored, so they must not be called
 * after drop().
 */
#include "render/above_layer.h"

#include <algorithm>

#include "render/tile_runs.h"

namespace render {

void AboveLayer::keep(const Pixels& overBlack, const Pixels& overWhite, const PixelRect& picture, const rt::Clip& after) {
    const TileGrid grid{picture, kTile};
    const int across = grid.across();
    std::vector<int> hidingCount(static_cast<std::size_t>(across) * grid.down(), 0);
    blendingTiles_.assign(hidingCount.size(), 0);
    hiding_ = std::make_unique<Pixels>(overBlack.width(), overBlack.height());
    for (int y = picture.y; y < picture.y + picture.h; ++y) {
        const std::uint32_t* black = overBlack.row(y);
        const std::uint32_t* white = overWhite.row(y);
        std::uint32_t* hiding = hiding_->row(y);
        const std::size_t tileRow = static_cast<std::size_t>((y - picture.y) / kTile) * across;
        for (int x = picture.x; x < picture.x + picture.w; ++x) {
            const std::size_t tile = tileRow + (x - picture.x) / kTile;
            // A half-covered black pixel stays kBlack over black but turns grey over white: only
            // the white test notices the layer there, so both grounds must be unchanged before a
            // pixel counts as untouched.
            if (black[x] == white[x]) hiding[x] = black[x], ++hidingCount[tile];
            else if (black[x] != kBlack || white[x] != kWhite) blendingTiles_[tile] = 1;
        }
    }
    hidingTiles_.assign(hidingCount.size(), Hiding::None);
    for (int row = 0; row < grid.down(); ++row)
        for (int column = 0; column < across; ++column) {
            const std::size_t tile = static_cast<std::size_t>(row) * across + column;
            // Tiles at the right and bottom edges may be cut short: in a picture 20 wide the third
            // column is 4 wide, and 32 hiding pixels, not 64, make a tile of full height
            // Hiding::All.
            const PixelRect area =
                PixelRect{picture.x + column * kTile, picture.y + row * kTile, kTile, kTile}.meet(picture);
            if (hidingCount[tile] == area.w * area.h) hidingTiles_[tile] = Hiding::All;
            else if (hidingCount[tile] > 0) hidingTiles_[tile] = Hiding::Some;
        }
    picture_ = picture;
    after_ = after.weak_from_this();
}

void AboveLayer::drop() {
    hiding_.reset();
    hidingTiles_.clear();
    blendingTiles_.clear();
    after_.reset();
}

const rt::Clip* AboveLayer::after() const {
    auto clip = after_.lock();
    return hiding_ && clip && !clip->discarded() ? clip.get() : nullptr;
}

std::vector<PixelRect> AboveLayer::blendingMeeting(const std::vector<PixelRect>& rects) const {
    const TileGrid grid{picture_, kTile};
    std::vector<std::uint8_t> met(blendingTiles_.size(), 0);
    for (const PixelRect& r : rects) markTiles(met, grid, r);
    for (std::size_t i = 0; i < met.size(); ++i) met[i] &= blendingTiles_[i];
    return tileRuns(met, grid);
}

// The hiding pixels are opaque: 0 stands for none. Tiles without any are
// passed by, and those all hiding copied whole.
void AboveLayer::cover(Pixels& picture, const PixelRect& rect) const {
    const PixelRect inside = rect.meet(picture_).meet(picture.whole());
    const int across = TileGrid{picture_, kTile}.across();
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const std::uint32_t* hiding = hiding_->row(y);
        std::uint32_t* target = picture.row(y);
        const Hiding* tiles = hidingTiles_.data() + static_cast<std::size_t>((y - picture_.y) / kTile) * across;
        for (int x = inside.x; x < inside.x + inside.w;) {
            const int column = (x - picture_.x) / kTile;
            // Steps to the next tile edge, so a rect may begin or end inside a tile: with
            // picture_.x at 0, a rect from 5 to 20 goes as 5-8, 8-16 and 16-20.
            const int end = std::min(inside.x + inside.w, picture_.x + (column + 1) * kTile);
            if (tiles[column] == Hiding::All) std::copy(hiding + x, hiding + end, target + x);
            else if (tiles[column] == Hiding::Some)
                for (int at = x; at < end; ++at) target[at] = hiding[at] ? hiding[at] : target[at];
            x = end;
        }
    }
}

}  // namespace render

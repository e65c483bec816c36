#include "render/above_layer.h"

#include <algorithm>

namespace render {

namespace {

// Runs of blending tiles along each row of tiles; a run just like the one
// above it (the same columns) lengthens that one.
std::vector<PixelRect> blendingRuns(const std::vector<std::uint8_t>& blending, int across, int down,
                                    const PixelRect& picture) {
    constexpr int tile = AboveLayer::kTile;
    std::vector<PixelRect> runs;
    std::vector<std::size_t> reachingRow;  // the runs that reach the row above
    for (int row = 0; row < down; ++row) {
        std::vector<std::size_t> thisRow;
        const std::uint8_t* line = blending.data() + static_cast<std::size_t>(row) * across;
        for (int column = 0; column < across;) {
            if (!line[column]) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < across && line[column]) ++column;
            const PixelRect run =
                PixelRect{picture.x + from * tile, picture.y + row * tile, (column - from) * tile, tile}.meet(picture);
            auto above = std::find_if(reachingRow.begin(), reachingRow.end(),
                                      [&](std::size_t i) { return runs[i].x == run.x && runs[i].w == run.w; });
            if (above != reachingRow.end()) {
                runs[*above].h = run.y + run.h - runs[*above].y;
                thisRow.push_back(*above);
            } else {
                thisRow.push_back(runs.size());
                runs.push_back(run);
            }
        }
        reachingRow = std::move(thisRow);
    }
    return runs;
}

}  // namespace

void AboveLayer::keep(const Pixels& overBlack, const Pixels& overWhite, const PixelRect& picture, const rt::Clip& after) {
    const int across = (picture.w + kTile - 1) / kTile, down = (picture.h + kTile - 1) / kTile;
    std::vector<std::uint8_t> blending(static_cast<std::size_t>(across) * down, 0);
    hiding_ = std::make_unique<Pixels>(overBlack.width(), overBlack.height());
    for (int y = picture.y; y < picture.y + picture.h; ++y) {
        const std::uint32_t* black = overBlack.row(y);
        const std::uint32_t* white = overWhite.row(y);
        std::uint32_t* hiding = hiding_->row(y);
        const std::size_t tileRow = static_cast<std::size_t>((y - picture.y) / kTile) * across;
        for (int x = picture.x; x < picture.x + picture.w; ++x) {
            if (black[x] == white[x]) hiding[x] = black[x];
            else if (black[x] != kBlack || white[x] != kWhite) blending[tileRow + (x - picture.x) / kTile] = 1;
        }
    }
    blending_ = blendingRuns(blending, across, down, picture);
    after_ = after.weak_from_this();
}

void AboveLayer::drop() {
    hiding_.reset();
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

// The hiding pixels are opaque: 0 stands for none.
void AboveLayer::cover(Pixels& picture, const PixelRect& rect) const {
    const PixelRect inside = rect.meet(hiding_->whole()).meet(picture.whole());
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const std::uint32_t* hiding = hiding_->row(y);
        std::uint32_t* target = picture.row(y);
        for (int x = inside.x; x < inside.x + inside.w; ++x)
            if (hiding[x]) target[x] = hiding[x];
    }
}

}  // namespace render

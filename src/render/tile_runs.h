#pragma once
// Marked tiles of a grid laid over an area, as a few rectangles: runs of
// marked tiles along each row, a run just like the one above it (the same
// columns) lengthening that one. The rectangles lie apart from each other.

#include <cstdint>
#include <vector>

#include "render/pixels.h"

namespace render {

struct TileGrid {
    PixelRect area;
    int tile = 16;
    int across() const { return (area.w + tile - 1) / tile; }
    int down() const { return (area.h + tile - 1) / tile; }
};

// `marked` holds one entry per tile, row after row; the runs are cut to the area.
std::vector<PixelRect> tileRuns(const std::vector<std::uint8_t>& marked, const TileGrid& grid);

// Marks the tiles of `grid` that `rect` meets.
void markTiles(std::vector<std::uint8_t>& marked, const TileGrid& grid, const PixelRect& rect);

}  // namespace render

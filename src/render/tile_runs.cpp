/*
 * Turns a byte-per-tile map into rectangles and back: markTiles sets the bytes a rectangle
 * touches, and tileRuns scans them row by row, growing runs downwards. Both index the map as row *
 * across, so it needs across * down entries.
 */
#include "render/tile_runs.h"

#include <algorithm>

namespace render {

std::vector<PixelRect> tileRuns(const std::vector<std::uint8_t>& marked, const TileGrid& grid) {
    const int across = grid.across(), down = grid.down(), tile = grid.tile;
    std::vector<PixelRect> runs;
    // Indices, not pointers, because push_back may move the runs.
    std::vector<std::size_t> reachingRow;  // the runs that reach the row above
    for (int row = 0; row < down; ++row) {
        std::vector<std::size_t> thisRow;
        const std::uint8_t* line = marked.data() + static_cast<std::size_t>(row) * across;
        for (int column = 0; column < across;) {
            if (!line[column]) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < across && line[column]) ++column;
            const PixelRect run =
                PixelRect{grid.area.x + from * tile, grid.area.y + row * tile, (column - from) * tile, tile}.meet(grid.area);
            auto above = std::find_if(reachingRow.begin(), reachingRow.end(),
                                      [&](std::size_t i) { return runs[i].x == run.x && runs[i].w == run.w; });
            if (above != reachingRow.end()) {
                // Measured from the run's own bottom, since the last row may be cut: with tiles of
                // 16 and an area 40 high, heights go 16, 32, 40.
                runs[*above].h = run.y + run.h - runs[*above].y;
                thisRow.push_back(*above);
            } else {
                thisRow.push_back(runs.size());
                runs.push_back(run);
            }
        }
        // A row without a matching run ends the growth, so a gap starts a new rectangle.
        reachingRow = std::move(thisRow);
    }
    return runs;
}

void markTiles(std::vector<std::uint8_t>& marked, const TileGrid& grid, const PixelRect& rect) {
    // Cutting to the area first keeps the tile indices inside the map.
    const PixelRect inside = rect.meet(grid.area);
    if (inside.empty()) return;
    const int left = (inside.x - grid.area.x) / grid.tile, top = (inside.y - grid.area.y) / grid.tile;
    // The last pixel covered, hence the - 1: x 0 and width 16 stay in tile 0.
    const int right = (inside.x + inside.w - 1 - grid.area.x) / grid.tile;
    const int bottom = (inside.y + inside.h - 1 - grid.area.y) / grid.tile;
    for (int row = top; row <= bottom; ++row)
        std::fill_n(marked.begin() + static_cast<std::ptrdiff_t>(row) * grid.across() + left, right - left + 1, 1);
}

}  // namespace render

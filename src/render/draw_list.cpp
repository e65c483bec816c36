/*
 * Gathers vertices and triples of indices into one batch for the triangle filler. Either flush
 * empties the list even with no pixels set, so indices from vertex() hold only until then.
 */
#include "render/draw_list.h"

namespace render {

int DrawList::vertex(rt::Point at, rt::Color color) {
    vertices_.push_back({at, color});
    return static_cast<int>(vertices_.size()) - 1;
}

void DrawList::flush() {
    if (pixels_ && !indices_.empty()) fillTriangles(*pixels_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

void DrawList::flushAt(const std::vector<PixelRect>& places) {
    if (pixels_ && !indices_.empty()) fillTrianglesAt(*pixels_, vertices_, indices_, places);
    vertices_.clear();
    indices_.clear();
}

}  // namespace render

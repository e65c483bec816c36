#include "render/draw_list.h"

#include "render/triangle_fill.h"

namespace render {

int DrawList::vertex(SDL_FPoint at, SDL_Color color, SDL_FPoint uv) {
    vertices_.push_back({at, color, uv});
    return static_cast<int>(vertices_.size()) - 1;
}

void DrawList::triangle(int a, int b, int c) {
    bool opaque = vertices_[a].color.a == 255 && vertices_[b].color.a == 255 && vertices_[c].color.a == 255;
    if (opaque != opaqueRun_ && !indices_.empty()) {
        // Vertices stay; only the gathered triangles are drawn now.
        draw(nullptr, opaqueRun_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        indices_.clear();
    }
    opaqueRun_ = opaque;
    indices_.insert(indices_.end(), {a, b, c});
}

void DrawList::flush() {
    draw(nullptr, opaqueRun_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    vertices_.clear();
    indices_.clear();
}

void DrawList::flush(SDL_Texture* texture) {
    draw(texture, SDL_BLENDMODE_BLEND);
    vertices_.clear();
    indices_.clear();
}

void DrawList::draw(SDL_Texture* texture, SDL_BlendMode mode) {
    if (indices_.empty()) return;
    if (pixels_ && !texture) {
        SDL_RenderFlush(renderer_);  // what the renderer was given before lies below
        fillTriangles(pixels_, vertices_, indices_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace render

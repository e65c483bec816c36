/*
 * Gathers vertices and index triples and hands them to SDL in one call.
 */
#include "platform/sdl/draw_list.h"

namespace desktop {

int DrawList::vertex(SDL_FPoint at, SDL_Color color, SDL_FPoint uv) {
    vertices_.push_back({at, color, uv});
    // Indices restart at 0 after flush, so one from before it must not be reused.
    return static_cast<int>(vertices_.size()) - 1;
}

void DrawList::triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void DrawList::flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    // Vertices that no triangle used are dropped too.
    vertices_.clear();
    indices_.clear();
}

}  // namespace desktop

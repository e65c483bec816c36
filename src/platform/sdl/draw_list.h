#pragma once
// Triangles gathered for one SDL_RenderGeometry call, in drawing order.

#include <SDL.h>

#include <vector>

namespace desktop {

class DrawList {
public:
    int vertex(SDL_FPoint at, SDL_Color color, SDL_FPoint uv = {0, 0});
    void triangle(int a, int b, int c);
    void quad(int a, int b, int c, int d) { triangle(a, b, c), triangle(a, c, d); }
    bool empty() const { return indices_.empty(); }
    // Draws what was gathered, with `texture` or untextured, and empties the list.
    void flush(SDL_Renderer* renderer, SDL_Texture* texture = nullptr);

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace desktop

#pragma once
// Triangles gathered for SDL_RenderGeometry, in drawing order. Runs of
// opaque triangles are drawn without blending, which software rendering
// does several times faster; the list is flushed wherever a run changes.
// Given the pixels a software renderer draws on, untextured triangles are
// filled straight into them instead, far faster than the renderer can.

#include <SDL.h>

#include <vector>

namespace render {

class DrawList {
public:
    explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Where untextured triangles are filled from now on; nullptr: through the renderer.
    void fillInto(SDL_Surface* pixels) { pixels_ = pixels; }

    int vertex(SDL_FPoint at, SDL_Color color, SDL_FPoint uv = {0, 0});
    void triangle(int a, int b, int c);
    void quad(int a, int b, int c, int d) { triangle(a, b, c), triangle(a, c, d); }
    // Draws what was gathered, untextured, and empties the list.
    void flush();
    // Draws what was gathered with `texture`, blended, and empties the list.
    void flush(SDL_Texture* texture);

private:
    void draw(SDL_Texture* texture, SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool opaqueRun_ = false;
};

}  // namespace render

#pragma once
// A surface with a software renderer on it: the stage drawn without a
// window, for screenshots, tests and benchmarks. It can draw at a multiple
// of its size and average down, which smooths every edge.

#include <SDL.h>

#include <string>

#include "runtime/art_model.h"

namespace render {

class SoftwareCanvas {
public:
    // Draws at `samples` times the size in each direction. Throws
    // std::runtime_error when SDL cannot make the surfaces or renderer.
    SoftwareCanvas(int width, int height, int samples = 1);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The surface the renderer draws on, at the drawing size.
    SDL_Surface* drawnSurface() const { return drawn_; }
    // Averages what was drawn down to the canvas size; call after drawing.
    void resolve();
    // The canvas-sized picture, as of the last resolve.
    SDL_Surface* surface() const { return output_; }
    rt::Color pixel(int x, int y) const;
    // Returns false and sets `error` when the file cannot be written.
    bool savePng(const std::string& file, std::string& error) const;

private:
    int samples_;
    SDL_Surface* drawn_ = nullptr;
    SDL_Surface* output_ = nullptr;  // the same surface when samples_ is 1
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace render

#pragma once
// Writes pixels as a PNG file (SDL_image).

#include <string>

#include "render/pixels.h"

namespace sdl {

// Returns false and sets `error` when the file cannot be written.
bool writePng(const render::Pixels& pixels, const std::string& file, std::string& error);

}  // namespace sdl

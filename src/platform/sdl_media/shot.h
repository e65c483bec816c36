#pragma once
// Draws the stage as shown now and writes it as PNG.

#include <string>

#include "runtime/stage.h"

namespace sdl {

// Returns false and sets `error` when the file cannot be written.
bool writeStagePng(const rt::Stage& stage, const std::string& file, std::string& error);

}  // namespace sdl

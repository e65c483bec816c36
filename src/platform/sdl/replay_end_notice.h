#pragma once
// The word a replay leaves in the window when it has played every step: a
// dark strip along the bottom with one line of text.

#include <SDL.h>

#include "platform/sdl_media/font_files.h"

namespace desktop {

inline constexpr const char* kReplayEndText = "The replay has reached its end. Any key closes the window.";

// Draws the notice onto `screen`. Throws std::runtime_error when the font
// cannot be opened.
void showReplayEndNotice(SDL_Surface* screen, const sdl::FontFiles& fonts);

}  // namespace desktop

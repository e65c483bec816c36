#pragma once
// How the window's pixels reach the screen. The game draws in software into
// a picture of its own and hands SDL the changed rectangles; SDL shows them
// either through a GL texture or, on X11, as a shared image. Without a GPU
// the texture costs a second software draw of every frame and GL's own
// memory and start-up (docs/window-speed.md has the measurements), so the
// shared image is used wherever SDL offers one; with a GPU it costs no more
// for the few rectangles a frame changes. Call before the window's surface
// is first asked for.

namespace desktop {

// Leaves SDL_FRAMEBUFFER_ACCELERATION alone when it was set by hand.
void chooseWindowFramebuffer();

}  // namespace desktop

#pragma once
// How the window's pixels reach the screen. The game draws in software into
// a picture of its own and hands SDL the changed rectangles; SDL shows them
// either through a GL texture or, on X11, as a shared image. Measured under
// Xvfb with Mesa's software GL (bench/window_load), the texture costs a
// second software draw of every frame and GL's own memory: the loader took
// 12 % of a core, 125 MB at its peak and 516 ms to the first picture that
// way, against 2.5 %, 31 MB and 113 ms as a shared image. Finding out which
// GL a machine has costs that GL's start-up too, so the shared image is
// used wherever SDL offers one; with a GPU it costs no more for the few
// rectangles a frame changes. Call before the window's surface is first
// asked for.

namespace desktop {

// Leaves SDL_FRAMEBUFFER_ACCELERATION alone when it was set by hand.
void chooseWindowFramebuffer();

}  // namespace desktop

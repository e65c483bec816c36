#pragma once
// Where the stage's picture sits in a window: the whole 3:2 picture, as
// large as the window allows, centred, with bars on the two sides or above
// and below. One object maps stage points to window pixels and back, for
// drawing, for the pointer and for screenshots alike.

#include <cstdint>
#include <optional>

#include "render/pixels.h"
#include "runtime/art_model.h"
#include "runtime/geometry.h"

namespace render {

// The bars beside the picture, plain and dark (0xAARRGGBB, as in Pixels).
inline constexpr std::uint32_t kBarPixel = 0xFF121214u;

class Viewport {
public:
    // A window of `width` by `height` (pixels, or whatever unit the pointer
    // reports in); sizes below 1 count as 1.
    Viewport(int width, int height);
    // The stage drawn at its own size.
    static Viewport ofStage() { return {rt::kStageWidth, rt::kStageHeight}; }

    bool operator==(const Viewport& o) const { return width_ == o.width_ && height_ == o.height_; }
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }
    // The picture's place in the window; the rest of the window is bars.
    const PixelRect& picture() const { return picture_; }
    // Stage to window.
    const rt::Matrix& stageToWindow() const { return toWindow_; }
    rt::Point toWindow(rt::Point stage) const { return toWindow_.apply(stage); }
    // The stage point under a window position; nothing on a bar.
    std::optional<rt::Point> toStage(rt::Point window) const;
    // The same, continued past the stage's edges over the bars (a drag that
    // leaves the picture).
    rt::Point toStageAnywhere(rt::Point window) const { return toWindow_.inverse().apply(window); }

private:
    int width_, height_;
    PixelRect picture_;
    rt::Matrix toWindow_;
};

}  // namespace render

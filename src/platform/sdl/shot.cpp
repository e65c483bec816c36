#include "platform/sdl/shot.h"

#include <stdexcept>

#include "platform/sdl/software_canvas.h"
#include "platform/sdl/stage_renderer.h"

namespace desktop {

namespace {

// Drawn at twice the size and averaged down, so edges come out smooth.
constexpr int kShotSamples = 2;

}  // namespace

bool writeStagePng(const rt::Stage& stage, const std::string& file, std::string& error) {
    auto fonts = findFontFiles(usualFontFolders(), error);
    if (!fonts) return false;
    try {
        SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight, kShotSamples);
        StageRenderer renderer(canvas.renderer(), *fonts, Edges::Feathered);
        renderer.draw(stage);
        canvas.resolve();
        return canvas.savePng(file, error);
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
}

}  // namespace desktop

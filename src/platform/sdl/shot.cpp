#include "platform/sdl/shot.h"

#include <stdexcept>

#include "render/software_canvas.h"
#include "render/stage_renderer.h"

namespace desktop {

bool writeStagePng(const rt::Stage& stage, const std::string& file, std::string& error) {
    auto fonts = findFontFiles(usualFontFolders(), error);
    if (!fonts) return false;
    try {
        // At the stage's size: the soft rings along the outlines smooth the edges.
        render::SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight);
        render::StageRenderer renderer(canvas.renderer(), *fonts, render::Edges::Feathered, canvas.drawnSurface());
        renderer.draw(stage);
        canvas.resolve();
        return canvas.savePng(file, error);
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
}

}  // namespace desktop

#include "platform/sdl/shot.h"

#include <stdexcept>

#include "platform/sdl/software_canvas.h"
#include "platform/sdl/stage_renderer.h"

namespace desktop {

bool writeStagePng(const rt::Stage& stage, const std::string& file, std::string& error) {
    auto fonts = findFontFiles(usualFontFolders(), error);
    if (!fonts) return false;
    try {
        // At the stage's size: the soft rings along the outlines smooth the edges.
        SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight);
        StageRenderer renderer(canvas.renderer(), *fonts, Edges::Feathered, canvas.drawnSurface());
        renderer.draw(stage);
        canvas.resolve();
        return canvas.savePng(file, error);
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
}

}  // namespace desktop

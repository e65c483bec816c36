/*
 * Renders one stage into a canvas of its own and saves the picture, using a text painter that
 * lives just for this call.
 */
#include "platform/sdl_media/shot.h"

#include <stdexcept>

#include "platform/sdl_media/png_file.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"

namespace sdl {

bool writeStagePng(const rt::Stage& stage, const std::string& file, std::string& error) {
    auto fonts = findFontFiles(usualFontFolders(), error);
    if (!fonts) return false;
    try {
        // At the stage's size: the soft rings along the outlines smooth the edges.
        render::SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight);
        // Opens the fonts and throws when it cannot; the handler below turns that into error and
        // false.
        TextPainter text(*fonts);
        render::StageRenderer renderer(canvas.drawn(), text, render::Edges::Feathered);
        renderer.draw(stage);
        canvas.resolve();
        return writePng(canvas.picture(), file, error);
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
}

}  // namespace sdl

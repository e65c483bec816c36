// Writes the game's icon for the installed program, as a PNG of SIZE pixels
// or as a scalable SVG drawn from the same shapes:
//   make_icon SIZE FILE
//   make_icon svg FILE
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/common/atomic_file.h"
#include "platform/sdl_media/png_file.h"
#include "render/icon_picture.h"
#include "render/shape_svg.h"

namespace {

int writeSvg(const char* file) {
    std::error_code failed =
        platform::writeFileReplacing(file, render::svgOf(render::iconShapes(), render::kIconGrid));
    if (!failed) return 0;
    std::cerr << "make_icon: cannot write " << file << ": " << failed.message() << "\n";
    return 1;
}

int writePng(int size, const char* file) {
    std::string error;
    if (sdl::writePng(render::drawIcon(size)->picture(), file, error)) return 0;
    std::cerr << "make_icon: " << error << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_icon SIZE|svg FILE\n";
        return 2;
    }
    if (std::string(argv[1]) == "svg") return writeSvg(argv[2]);
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::cerr << "make_icon: SIZE is 16 to 1024 pixels\n";
        return 2;
    }
    return writePng(size, argv[2]);
}

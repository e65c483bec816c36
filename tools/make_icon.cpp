// Writes the game's icon as a PNG for the installed program:
//   make_icon SIZE FILE
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/sdl_media/png_file.h"
#include "render/icon_picture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_icon SIZE FILE\n";
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::cerr << "make_icon: SIZE is 16 to 1024 pixels\n";
        return 2;
    }
    std::string error;
    if (sdl::writePng(render::drawIcon(size)->picture(), argv[2], error)) return 0;
    std::cerr << "make_icon: " << error << "\n";
    return 1;
}

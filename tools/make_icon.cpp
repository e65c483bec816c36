// Writes the game's icon as a PNG for the installed program:
//   make_icon SIZE FILE
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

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
    try {
        std::string error;
        if (render::drawIcon(size)->savePng(argv[2], error)) return 0;
        std::cerr << "make_icon: " << error << "\n";
    } catch (const std::runtime_error& e) {
        std::cerr << "make_icon: " << e.what() << "\n";
    }
    return 1;
}

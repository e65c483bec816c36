// Renders symbols of the art library as stage-sized PNG pictures: the
// pictures behind the menu's snow are drawn as art and made by the build.
//
//   render_pictures ART_FOLDER OUTDIR SYMBOL...   (writes OUTDIR/SYMBOL.png)

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/sdl_media/shot.h"
#include "runtime/art_loader.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: render_pictures ART_FOLDER OUTDIR SYMBOL...\n";
        return 2;
    }
    try {
        const rt::ArtLibrary art = rt::loadArtLibrary(argv[1]);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        const rt::ClassRegistry noClasses;
        for (int i = 3; i < argc; ++i) {
            rt::Stage stage(art, noClasses);
            stage.start(argv[i]);
            std::string error;
            if (!sdl::writeStagePng(stage, (out / (std::string(argv[i]) + ".png")).string(), error)) {
                std::cerr << "render_pictures: " << argv[i] << ": " << error << "\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "render_pictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

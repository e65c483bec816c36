// The art loader on any file: a broken file is an ArtError naming it,
// never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/art_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rt::ArtLibrary library;
    try {
        rt::parseArtFile(text, "fuzz.json", library);
        rt::checkArtLibrary(library);
    } catch (const rt::ArtError&) {
    }
    return 0;
}

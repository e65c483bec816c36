#include "platform/sdl_media/png_file.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/common/atomic_file.h"
#include "platform/sdl_media/pixel_surface.h"

namespace sdl {

namespace {

// An SDL stream that gathers what is written into a string.
size_t appendWritten(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::string*>(stream->hidden.unknown.data1);
    bytes.append(static_cast<const char*>(data), size * count);
    return count;
}
int closeGathering(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The picture encoded as PNG; throws when SDL_image cannot encode it.
std::string encodedPng(const render::Pixels& pixels) {
    PixelSurface surface(pixels);
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw std::runtime_error(SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->write = appendWritten;
    stream->close = closeGathering;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) throw std::runtime_error(IMG_GetError());
    return bytes;
}

}  // namespace

// Encoded in memory first, so that what reaches the file is checked to its
// last byte and a picture it replaces is never left cut short.
bool writePng(const render::Pixels& pixels, const std::string& file, std::string& error) {
    try {
        const std::string bytes = encodedPng(pixels);
        if (const std::error_code failed = platform::writeFileReplacing(file, bytes)) {
            error = "cannot write " + file + ": " + failed.message();
            return false;
        }
        return true;
    } catch (const std::runtime_error& e) {
        error = "cannot write " + file + ": " + e.what();
    }
    return false;
}

}  // namespace sdl

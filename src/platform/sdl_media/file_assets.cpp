/*
 * Reads pictures and texts from below one assets folder. Each address is checked as text first,
 * and only then joined to the folder and opened. Pictures are decoded by SDL_image and converted
 * to premultiplied bitmaps. Failures come back as values: an error text from loading, a null
 * picture or an empty optional elsewhere.
 */
#include "platform/sdl_media/file_assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace sdl {

namespace fs = std::filesystem;

namespace {

// Looks at the address alone, not at the disk, so an address that passes may still name no file.
bool safeAddress(const std::string& address) {
    // A colon would let in a drive letter or a scheme, a backslash a second kind of separator.
    if (address.empty() || address.find(':') != std::string::npos || address.find('\\') != std::string::npos)
        return false;
    fs::path path(address);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b" passes.
    for (const fs::path& part : path)
        if (part == "..") return false;
    return true;
}

rt::BitmapPtr bitmapOf(SDL_Surface* decoded) {
    // One 32-bit layout, whatever the file's own, lets the loop below read every pixel with the
    // same shifts.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> argb(
        SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return nullptr;
    auto out = std::make_shared<rt::Bitmap>(argb->w, argb->h);
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
        // before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            Uint32 p = row[x];
            // Alpha is the top byte, scaled to 0..1: 128 becomes about 0.5.
            out->set(x, y, rt::premultiplied(p >> 16 & 255, p >> 8 & 255, p & 255, float(p >> 24) / 255));
        }
    }
    SDL_UnlockSurface(argb.get());
    out->touch();
    return out;
}

}  // namespace

platform::PictureResult readPictureFile(const fs::path& file) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!decoded) return {nullptr, file.string() + ": " + IMG_GetError()};
    rt::BitmapPtr picture = bitmapOf(decoded.get());
    if (!picture) return {nullptr, file.string() + ": " + SDL_GetError()};
    return {picture, ""};
}

std::optional<fs::path> FileAssets::fileOf(const std::string& address) const {
    if (!safeAddress(address)) return std::nullopt;
    return folder_ / address;
}

// `done` is called before this returns, on failure too.
void FileAssets::load(const std::string& address, std::function<void(platform::PictureResult)> done) {
    auto file = fileOf(address);
    if (!file) return done({nullptr, "not an address inside the assets: \"" + address + "\""});
    done(readPictureFile(*file));
}

rt::BitmapPtr FileAssets::picture(const std::string& name) {
    // Keeps the lookup to files directly in "pictures".
    if (name.find('/') != std::string::npos) return nullptr;
    auto file = fileOf("pictures/" + name + ".png");
    if (!file || !fs::is_regular_file(*file)) return nullptr;
    return readPictureFile(*file).picture;
}

// An empty file gives an empty string; nothing is returned for a refused address or a file that
// cannot be opened.
std::optional<std::string> FileAssets::text(const std::string& address) {
    auto file = fileOf(address);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    return content.str();
}

}  // namespace sdl

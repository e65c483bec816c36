#pragma once
// Assets from the assets folder: pictures decoded with SDL_image (PNG and
// the other kinds it reads), picture assets as pictures/NAME.png, data
// files as text. An address is a relative path inside the folder; one that
// climbs out of it (.., an absolute path, a scheme) is refused.

#include <filesystem>

#include "platform/services.h"

namespace sdl {

class FileAssets final : public platform::AssetService {
public:
    explicit FileAssets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void load(const std::string& address, std::function<void(platform::PictureResult)> done) override;
    rt::BitmapPtr picture(const std::string& name) override;
    std::optional<std::string> text(const std::string& address) override;

private:
    // The file an address names, or nothing when it is not inside the folder.
    std::optional<std::filesystem::path> fileOf(const std::string& address) const;

    std::filesystem::path folder_;
};

// Decodes a picture file; the error says why not.
platform::PictureResult readPictureFile(const std::filesystem::path& file);

}  // namespace sdl

#pragma once
// Assets held in memory, for tests and runs without files: pictures and
// texts by address, picture assets by name. Anything else fails to load.

#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class MemoryAssets final : public AssetService {
public:
    void addPicture(const std::string& address, rt::BitmapPtr picture) { pictures_[address] = std::move(picture); }
    void addAsset(const std::string& name, rt::BitmapPtr picture) { assets_[name] = std::move(picture); }
    void addText(const std::string& address, std::string text) { texts_[address] = std::move(text); }

    void load(const std::string& address, std::function<void(PictureResult)> done) override;
    rt::BitmapPtr picture(const std::string& name) override;
    std::optional<std::string> text(const std::string& address) override;

    // Every address asked for by load, in order.
    const std::vector<std::string>& loads() const { return loads_; }

private:
    std::map<std::string, rt::BitmapPtr> pictures_;
    std::map<std::string, rt::BitmapPtr> assets_;
    std::map<std::string, std::string> texts_;
    std::vector<std::string> loads_;
};

}  // namespace platform

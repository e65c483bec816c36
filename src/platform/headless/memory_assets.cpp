/*
 * Answers each request from maps filled beforehand. load calls done before it returns, with either
 * the picture or a null one and an error text, and records the address even when nothing is found.
 */
#include "platform/headless/memory_assets.h"

namespace platform {

void MemoryAssets::load(const std::string& address, std::function<void(PictureResult)> done) {
    loads_.push_back(address);
    auto found = pictures_.find(address);
    if (found == pictures_.end()) return done({nullptr, "no picture at " + address});
    done({found->second, ""});
}

rt::BitmapPtr MemoryAssets::picture(const std::string& name) {
    auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : found->second;
}

std::optional<std::string> MemoryAssets::text(const std::string& address) {
    auto found = texts_.find(address);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

}  // namespace platform
